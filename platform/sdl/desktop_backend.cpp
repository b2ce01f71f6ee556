#include "platform/sdl/desktop_backend.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine.h"
#include "platform/frame_record.h"
#include "platform/frame_step.h"
#include "platform/png_io.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/desktop_environment.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/gpu_renderer.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_placement_keeper.h"
#include "platform/sdl/window_shape.h"
#include "platform/text/font_library.h"

namespace platform::sdl {

namespace {

constexpr int kMinimisedWaitMs = 100;

// Video and events for the run. Subsystems are counted, so a host that keeps SDL open itself
// (a test running many windows) keeps it open after the run.
struct SdlVideo {
  bool ok = false;
  SdlVideo() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~SdlVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

// A GPU renderer with vertical sync when there is one, otherwise the software renderer. The
// driver hint is only set for the choice and reset after, so it does not outlive the run.
RendererPtr MakeRenderer(SDL_Window* window, const std::string& driver, Log& log) {
  RendererPtr renderer;
  if (!driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
  if (driver != "software") {
    renderer.reset(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
      log.Write(std::string("no GPU renderer, drawing in software: ") + SDL_GetError());
    }
  }
  if (!renderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  return renderer;
}

int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// The desktop's run loop: events and window shape, then one platform::Frame() step, then the
// pacer (the frame plan, the measured frame duration, the sleep and the present).
class DesktopLoop : private FrameOutput {
 public:
  DesktopLoop(Engine& engine, const DesktopOptions& options, const QuitSignals& signals,
              SDL_Window* window, SDL_Renderer* renderer, text::FontLibrary* fonts,
              WindowPlacementKeeper* placement)
      : engine_(engine),
        options_(options),
        signals_(signals),
        window_(window),
        placement_(placement),
        renderer_(renderer),
        drawing_(renderer, fonts),
        audio_(options.sound ? std::make_unique<AudioOutput>(engine.GetLog()) : nullptr) {}

  int Run();

 private:
  void PlaySounds(const SoundQueue& sounds) override {
    if (audio_) audio_->Play(sounds);
  }
  void Draw(const RenderList& frame, std::uint64_t sceneKey) override {
    drawing_.Draw(frame, sceneKey);
    drawn_ = true;
    ++presented_;
  }
  void KeepShown() override { drawn_ = false; }

  // The frame plan for the window's display, with the window's geometry and shape brought
  // up to date first.
  FramePlan PrepareFrame();
  // The frame duration handed to the step: fixed, or measured between frame starts.
  float FrameDuration(const FramePlan& plan, Uint64 start);
  // One frame: the input snapshot through platform::Frame(), then a requested shot.
  int Step(float frameDuration);
  // Sleeps what is left of the frame period (when vertical sync does not) and presents.
  void PaceAndPresent(const FramePlan& plan, Uint64 start);
  double Seconds(Uint64 counter) const {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  // The frame counts since `firstStart`, for measuring.
  void ReportFrames(Uint64 firstStart) const;
  void InjectTaps();
  void PushMouseButton(Uint32 type, Vec2 screen);
  void HandleEvent(const SDL_Event& event);
  void UpdateGeometry();
  void KeepRequestedShape();
  void Suspend();
  void Resume();
  bool WriteShot();

  Engine& engine_;
  const DesktopOptions& options_;
  const QuitSignals& signals_;
  SDL_Window* window_;
  WindowPlacementKeeper* placement_;  // null: the window's place is not kept
  SDL_Renderer* renderer_;
  GpuRenderer drawing_;
  std::unique_ptr<AudioOutput> audio_;
  InputTranslator input_;
  // A frame like the last drawn one is neither drawn nor presented, so a board at rest costs
  // next to nothing.
  FrameRecord record_;
  bool drawn_ = true;
  FramePacer pacer_;

  std::uint64_t frame_ = 0;      // frames run so far
  std::uint64_t presented_ = 0;  // frames drawn and presented so far
  Uint64 presentTime_ = 0;       // counter ticks spent presenting them
  bool quit_ = false;
  bool suspended_ = false;
  bool framesSinceNotice_ = true;  // has anything run since behaviours were last told
  bool reshape_ = true;            // look at the window's shape against the request
  ScreenOrientation lastRequest_ = ScreenOrientation::AutoRotation;
  bool vsync_ = true;
  Uint64 lastFrameStart_ = 0;
};

void DesktopLoop::PushMouseButton(Uint32 type, Vec2 screen) {
  const Vec2 at = input_.ScreenToWindow(screen);
  SDL_Event event{};
  event.button.type = type;
  event.button.timestamp = SDL_GetTicks();
  event.button.windowID = SDL_GetWindowID(window_);
  event.button.which = 0;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(std::lround(at.x));
  event.button.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
}

void DesktopLoop::InjectTaps() {
  const std::uint64_t next = frame_ + 1;
  for (const SyntheticTap& tap : options_.taps) {
    if (tap.frame == next) PushMouseButton(SDL_MOUSEBUTTONDOWN, {tap.x, tap.y});
    if (tap.frame + 2 == next) PushMouseButton(SDL_MOUSEBUTTONUP, {tap.x, tap.y});
  }
}

void DesktopLoop::Suspend() {
  if (suspended_) return;
  suspended_ = true;
  if (framesSinceNotice_) engine_.NotifyQuitOrSuspend();
  framesSinceNotice_ = false;
  if (audio_) audio_->SetPaused(true);
}

void DesktopLoop::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  if (audio_) audio_->SetPaused(false);
  // The time spent away is not game time.
  lastFrameStart_ = 0;
  pacer_.Reset();
}

void DesktopLoop::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      Suspend();
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      Resume();
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          Suspend();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          Resume();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          reshape_ = true;
          record_.Forget();
          if (placement_) placement_->MovedOrResized(Seconds(SDL_GetPerformanceCounter()));
          break;
        case SDL_WINDOWEVENT_MOVED:
          if (placement_) placement_->MovedOrResized(Seconds(SDL_GetPerformanceCounter()));
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          record_.Forget();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input_.ReleaseKeys();
          break;
        default:
          break;
      }
      return;
    default:
      input_.Handle(event);
      return;
  }
}

void DesktopLoop::UpdateGeometry() {
  int ww = 0;
  int wh = 0;
  int pw = 0;
  int ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0)
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  input_.SetGeometry(ww, wh, pw, ph);
  engine_.MainCamera().SetScreenSize(pw, ph);
  engine_.GetDevice().SetDeviceOrientation(OrientationOfShape(pw, ph));
}

void DesktopLoop::KeepRequestedShape() {
  const ScreenOrientation request = engine_.GetDevice().RequestedOrientation();
  if (request != lastRequest_) {
    lastRequest_ = request;
    reshape_ = true;
  }
  if (!reshape_) return;
  // Asked once per change only: a window manager that will not resize is not asked forever.
  reshape_ = false;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const WindowSize wanted = ShapeForRequest(engine_.GetDevice(), {w, h});
  if (wanted != WindowSize{w, h}) SDL_SetWindowSize(window_, wanted.width, wanted.height);
}

bool DesktopLoop::WriteShot() {
  Picture shot(0, 0);
  std::string error;
  if (!drawing_.ReadBack(shot, &error) || !WritePng(shot, options_.shotPath, &error)) {
    engine_.GetLog().Write("cannot write the screenshot " + options_.shotPath + ": " + error);
    return false;
  }
  return true;
}

FramePlan DesktopLoop::PrepareFrame() {
  UpdateGeometry();
  KeepRequestedShape();
  const Device& device = engine_.GetDevice();
  const FramePlan plan =
      PlanFrames(device.TargetFrameRate(), device.VSyncCount(), RefreshRate(window_));
  if (plan.vsync != vsync_ && SDL_RenderSetVSync(renderer_, plan.vsync ? 1 : 0) == 0) {
    vsync_ = plan.vsync;
  }
  return plan;
}

float DesktopLoop::FrameDuration(const FramePlan& plan, Uint64 start) {
  float delta = static_cast<float>(plan.period);
  if (!options_.fixedTimeStep && lastFrameStart_ != 0) {
    delta = FrameDurationFromElapsed(static_cast<double>(start - lastFrameStart_) /
                                     static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  lastFrameStart_ = start;
  return delta;
}

int DesktopLoop::Step(float frameDuration) {
  const bool shotFrame = options_.shotAfterFrames != 0 && frame_ + 1 == options_.shotAfterFrames;
  // A picture read back must have been drawn in this very frame.
  if (shotFrame || options_.drawEveryFrame) record_.Forget();
  Frame(engine_, input_.NextFrame(frameDuration), *this, &record_);
  ++frame_;
  framesSinceNotice_ = true;
  if (options_.shotAfterFrames != 0 && frame_ == options_.shotAfterFrames) {
    quit_ = true;
    if (!WriteShot()) return 1;
  }
  return 0;
}

void DesktopLoop::PaceAndPresent(const FramePlan& plan, Uint64 start) {
  if (drawn_) {
    const Uint64 before = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    presentTime_ += SDL_GetPerformanceCounter() - before;
  }
  // Presenting may have waited for the refresh already; then little or nothing is left here.
  const double sleep =
      pacer_.SleepAfterFrame(plan, Seconds(start), Seconds(SDL_GetPerformanceCounter()));
  if (sleep > 0.0 && !options_.fixedTimeStep) {
    std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
  }
}

void DesktopLoop::ReportFrames(Uint64 firstStart) const {
  const double seconds = Seconds(SDL_GetPerformanceCounter() - firstStart);
  const double presenting =
      presented_ > 0 ? Seconds(presentTime_) * 1000.0 / static_cast<double>(presented_) : 0.0;
  char line[200];
  std::snprintf(line, sizeof line,
                "frames: %llu run, %llu presented in %.1f s (%.1f presented a second, "
                "%.2f ms a present)",
                static_cast<unsigned long long>(frame_),
                static_cast<unsigned long long>(presented_), seconds,
                seconds > 0.0 ? static_cast<double>(presented_) / seconds : 0.0, presenting);
  engine_.GetLog().Write(line);
}

int DesktopLoop::Run() {
  int code = 0;
  const Uint64 firstStart = SDL_GetPerformanceCounter();
  while (!quit_) {
    if (signals_.Received() || engine_.QuitRequested()) break;
    InjectTaps();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (quit_ || signals_.Received()) break;
    if (suspended_) {
      SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
      continue;
    }
    const FramePlan plan = PrepareFrame();
    const Uint64 start = SDL_GetPerformanceCounter();
    if (placement_) placement_->Frame(Seconds(start));
    if (Step(FrameDuration(plan, start)) != 0) code = 1;
    PaceAndPresent(plan, start);
  }
  if (framesSinceNotice_) engine_.NotifyQuitOrSuspend();
  if (placement_) placement_->Save();
  if (options_.reportFrames) ReportFrames(firstStart);
  return code;
}

}  // namespace

int RunDesktop(Engine& engine, const DesktopOptions& given) {
  // From the start: a signal while the window opens still ends the run through the loop.
  const QuitSignals signals;
  Log& log = engine.GetLog();
  DesktopOptions options = given;
  ApplyEnvironment(options, log);
  // SIGINT and SIGTERM are ours (QuitSignals), so the game is told before the end.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that brings the window to the front also plays: nobody expects to click twice.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SdlVideo video;
  if (!video.ok) {
    log.Write(std::string("cannot start the desktop window: ") + SDL_GetError());
    return 1;
  }
  const WindowSize size{options.width > 0 ? options.width : DesktopOptions{}.width,
                        options.height > 0 ? options.height : DesktopOptions{}.height};
  // A window taller than the usable area would hide the bottom of the game under the panel or
  // the title bar. A run that reads a frame back keeps the asked size, so its picture compares
  // with references of that size, and leaves the kept place alone.
  std::optional<WindowPlacementKeeper> placement;
  WindowRect opening{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
  if (options.fitToDisplay && options.shotAfterFrames == 0) {
    placement.emplace(WindowPlacementFile(options.placementFile), size, log);
    opening = placement->Planned();
  }
  // Hidden until its size and place are final, so it does not jump on the screen.
  WindowPtr window(
      SDL_CreateWindow(options.title.c_str(), opening.x, opening.y, opening.width, opening.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) {
    log.Write(std::string("cannot open the desktop window: ") + SDL_GetError());
    return 1;
  }
  if (placement) placement->WindowCreated(window.get());
  if (!options.icon.empty()) {
    SetWindowIcon(window.get(), engine.Resources().DataRoot() + "/" + options.icon, log);
  }
  RendererPtr renderer = MakeRenderer(window.get(), options.renderDriver, log);
  if (!renderer) {
    log.Write(std::string("cannot draw in the desktop window: ") + SDL_GetError());
    return 1;
  }
  SDL_ShowWindow(window.get());

  std::unique_ptr<text::FontLibrary> ownFonts;
  text::FontLibrary* fonts = options.fonts;
  if (fonts == nullptr) {
    ownFonts = std::make_unique<text::FontLibrary>();
    std::string errors;
    ownFonts->AddFontDirectory(engine.Resources().DataRoot() + "/fonts", &errors);
    ownFonts->SetDefaultFont(options.defaultFont);
    if (!errors.empty()) log.Write(errors);
    fonts = ownFonts.get();
  }

  // The loop owns the textures and the audio device: it ends before the renderer and SDL.
  DesktopLoop loop(engine, options, signals, window.get(), renderer.get(), fonts,
                   placement ? &*placement : nullptr);
  return loop.Run();
}

}  // namespace platform::sdl
