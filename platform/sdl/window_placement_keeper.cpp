#include "platform/sdl/window_placement_keeper.h"

#include <string>
#include <utility>

#include "platform/log.h"

namespace platform::sdl {

namespace {

// The window manager tells the frame's size some time after the window is shown; it is
// looked for during this many frames.
constexpr std::uint64_t kBorderWatchFrames = 120;
// A moved or resized window is written down this long after the change, so dragging does
// not write a file every frame and a killed run loses little.
constexpr double kSaveDelay = 1.0;

}  // namespace

std::vector<WindowRect> DisplayUsableAreas() {
  std::vector<WindowRect> areas;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) {
      areas.push_back({r.x, r.y, r.w, r.h});
    }
  }
  return areas;
}

std::optional<WindowBorders> MeasuredBorders(SDL_Window* window) {
  WindowBorders b;
  if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) {
    return std::nullopt;
  }
  return b;
}

WindowPlacementKeeper::WindowPlacementKeeper(WindowPlacementFile file, WindowSize shape, Log& log)
    : file_(std::move(file)), shape_(shape), log_(log), remembered_(file_.Read()) {
  planned_ = PlaceWindow(remembered_, DisplayUsableAreas(), shape_, kEstimatedBorders);
}

void WindowPlacementKeeper::WindowCreated(SDL_Window* window) {
  window_ = window;
  SettleBorders();
}

void WindowPlacementKeeper::SettleBorders() {
  const std::optional<WindowBorders> measured = MeasuredBorders(window_);
  if (!measured || *measured == WindowBorders{}) return;
  bordersSettled_ = true;
  Apply(PlaceWindow(remembered_, DisplayUsableAreas(), shape_, *measured));
}

void WindowPlacementKeeper::Apply(const WindowRect& placement) {
  planned_ = placement;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w != placement.width || h != placement.height) {
    SDL_SetWindowSize(window_, placement.width, placement.height);
  }
  // Set even when it looks right: a window manager that put the frame, not the inside, at the
  // asked place has moved the window by its borders.
  SDL_SetWindowPosition(window_, placement.x, placement.y);
}

void WindowPlacementKeeper::Frame(double now) {
  if (window_ == nullptr) return;
  if (!bordersSettled_ && framesWatched_ < kBorderWatchFrames) {
    ++framesWatched_;
    SettleBorders();
  }
  if (changedAt_ && now - *changedAt_ >= kSaveDelay) Save();
}

void WindowPlacementKeeper::MovedOrResized(double now) {
  if (!changedAt_) changedAt_ = now;
}

void WindowPlacementKeeper::Save() {
  changedAt_.reset();
  if (window_ == nullptr || file_.Path().empty()) return;
  // A maximised, full-screen or minimised window keeps the place it had before.
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
  WindowRect now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.width, &now.height);
  if (file_.Write(now)) {
    remembered_ = now;
  } else if (!writeFailed_) {
    writeFailed_ = true;
    log_.Write("cannot keep the window's place in " + file_.Path());
  }
}

}  // namespace platform::sdl
