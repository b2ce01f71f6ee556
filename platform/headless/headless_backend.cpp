/*
 * Turns scripted input calls into engine frames with a fixed time step. Pointer calls queue their
 * edges first; Step then takes the next edges into a snapshot and passes it to Frame, which hands
 * the sounds back through PlaySounds. Pixels are drawn only in RenderScreen, from the engine's
 * current state. The screen size is kept by the engine's camera, not here.
 */
#include "platform/headless/headless_backend.h"

#include "platform/engine.h"
#include "platform/png_io.h"

namespace platform::headless {

namespace {
constexpr int kFallbackFrameRate = 60;
constexpr int kMaxFrameRate = 1000;
}  // namespace

HeadlessBackend::HeadlessBackend(Engine& engine, text::FontLibrary* fonts)
    : engine_(&engine), renderer_(fonts), screen_(0, 0) {}

void HeadlessBackend::SetScreenSize(int width, int height) {
  engine_->MainCamera().SetScreenSize(width, height);
}

int HeadlessBackend::ScreenWidth() const {
  return engine_->MainCamera().PixelWidth();
}

int HeadlessBackend::ScreenHeight() const {
  return engine_->MainCamera().PixelHeight();
}

void HeadlessBackend::SetOrientation(ScreenOrientation orientation) {
  engine_->GetDevice().SetDeviceOrientation(orientation);
}

float HeadlessBackend::FrameDuration() const {
  int fps = engine_->GetDevice().TargetFrameRate();
  // A rate of 50 gives 0.02 s; zero, a negative rate or one above 1000 falls back to 60.
  if (fps <= 0 || fps > kMaxFrameRate) fps = kFallbackFrameRate;
  return 1.0f / static_cast<float>(fps);
}

void HeadlessBackend::Press(Vec2 screen, bool secondary) {
  position_ = screen;
  edges_.Press(screen, secondary);
  // The key is only a filler here: Step ignores it while keyPressed is false.
  Step(Key::Escape, false, false);
}

void HeadlessBackend::Move(Vec2 screen) {
  position_ = screen;
  edges_.Move(screen);
  Step(Key::Escape, false, false);
}

void HeadlessBackend::Release() {
  edges_.Release(position_);
  StepUntilDelivered();
}

void HeadlessBackend::Click(Vec2 screen, bool secondary) {
  position_ = screen;
  edges_.Press(screen, secondary);
  // Both edges are queued before any frame runs.
  edges_.Release(screen);
  StepUntilDelivered();
}

void HeadlessBackend::StepUntilDelivered() {
  // Runs at least one frame, even with no edge waiting.
  do {
    Step(Key::Escape, false, false);
  } while (edges_.Pending());
}

void HeadlessBackend::PressKey(Key key, bool ctrl) {
  Step(key, true, ctrl);
}

void HeadlessBackend::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Step(Key::Escape, false, false);
}

void HeadlessBackend::Step(Key key, bool keyPressed, bool ctrl) {
  InputSnapshot input;
  edges_.NextFrame(input);
  held_ = input.pointerHeld;
  // The touch that lifts this frame is still reported in it, as touch screens do.
  input.touchCount = !input.pointerSecondary && (input.pointerHeld || input.pointerUp) ? 1 : 0;
  if (keyPressed) {
    input.SetKeyDown(key);
    input.SetKeyHeld(key);
  }
  if (ctrl) {
    input.SetKeyDown(Key::LeftCtrl);
    input.SetKeyHeld(Key::LeftCtrl);
  }
  input.deltaTime = FrameDuration();
  Frame(*engine_, input, *this);
}

void HeadlessBackend::PlaySounds(const SoundQueue& sounds) {
  sounds_.Record(sounds);
}

// The returned reference is to the backend's own picture, which the next call renders into again.
const Picture& HeadlessBackend::RenderScreen() {
  engine_->BuildRenderList();
  renderer_.Render(engine_->Frame(), screen_);
  return screen_;
}

bool HeadlessBackend::WriteScreenshot(const std::string& path, std::string* error) {
  return WritePng(RenderScreen(), path, error);
}

}  // namespace platform::headless
