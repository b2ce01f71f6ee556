#pragma once

#include <cstdint>
#include <string>

#include "platform/device.h"
#include "platform/frame_step.h"
#include "platform/geometry.h"
#include "platform/headless/software_renderer.h"
#include "platform/headless/sound_log.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "platform/pointer_edges.h"

namespace platform {
class Engine;
}

namespace platform::headless {

// Drives an engine without a window: every frame lasts exactly one target-frame-rate period,
// input comes from calls (a script, a test), the screen is rendered in software on demand and
// every sound played is logged. Runs are repeatable: nothing reads the wall clock.
//
// The pointer goes through PointerEdges as on every backend. Each input call runs one frame:
// Press (the pointer went down at a screen point; `secondary` for the right mouse button),
// Move (held at a new point), PressKey (a key went down). Release (went up where it was) runs
// until the release shows: one frame, or two right after a press, since a press is always
// seen held once. Click sends a press and its release within one frame, as a quick click
// does, and runs until the release shows. RunFrames keeps the pointer as it is.
class HeadlessBackend : private FrameOutput {
 public:
  // `fonts` may be null (texts are not drawn then). Both must outlive the backend.
  HeadlessBackend(Engine& engine, text::FontLibrary* fonts);

  Engine& GetEngine() const { return *engine_; }

  // The screen in pixels; sizes below 1 count as 1.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const;
  int ScreenHeight() const;
  void SetOrientation(ScreenOrientation orientation);

  // The duration every frame lasts: one period of the device's target frame rate, 1/60 s
  // when the rate is not a usable number.
  float FrameDuration() const;

  void Press(Vec2 screen, bool secondary = false);
  void Move(Vec2 screen);
  void Release();
  void Click(Vec2 screen, bool secondary = false);
  // One frame with `key` going down; with `ctrl` the left Ctrl key goes down with it.
  void PressKey(Key key, bool ctrl = false);
  void RunFrames(int count);
  bool PointerHeld() const { return held_; }
  Vec2 PointerPosition() const { return position_; }

  // Renders the current state of the scene (the render list is rebuilt first, so a scene
  // started since the last frame shows).
  const Picture& RenderScreen();
  // Renders and writes a PNG. False with the reason in `error` when the file cannot be written.
  bool WriteScreenshot(const std::string& path, std::string* error = nullptr);

  const SoundLog& Sounds() const { return sounds_; }
  SoundLog& Sounds() { return sounds_; }

 private:
  // The step's output: sounds go to the log; drawing happens on demand (RenderScreen).
  void PlaySounds(const SoundQueue& sounds) override;
  void Draw(const RenderList&, std::uint64_t) override {}

  // Runs one frame with the queued pointer edges and, when `keyPressed`, `key` going down.
  void Step(Key key, bool keyPressed, bool ctrl);
  void StepUntilDelivered();

  Engine* engine_;
  SoftwareRenderer renderer_;
  Picture screen_;
  SoundLog sounds_;
  PointerEdges edges_;
  bool held_ = false;  // as the last frame showed it
  Vec2 position_;
};

}  // namespace platform::headless
