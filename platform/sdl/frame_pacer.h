#pragma once

#include <optional>

namespace platform::sdl {

// How the desktop loop keeps the game's frame rate: presenting with vertical sync blocks
// until the next refresh, and for one frame every two refreshes (or without vertical sync, or
// where sync does not really wait, as under a software OpenGL) the loop sleeps after the
// present until the next frame is due (FramePacer).
struct FramePlan {
  bool vsync = true;
  double period = 1.0 / 60.0;  // seconds from one frame start to the next
};

// `targetFrameRate` and `vSyncCount` are the device's requests; `refreshRate` the display's
// (0 when unknown). A vertical-sync count of 1 or 2 syncs to every or every second refresh;
// 0 paces by the target frame rate alone. The frame rate never exceeds the target, so a 30 fps
// game on a 60 Hz display with sync on every refresh still runs at 30. Unusable numbers fall
// back to 60 frames (and refreshes) a second.
FramePlan PlanFrames(int targetFrameRate, int vSyncCount, int refreshRate);

// Keeps frame starts one period apart. The sleep comes after the present, so the present's
// own cost (several milliseconds when a software OpenGL copies the picture out) is inside the
// period instead of added to it. Due times follow one another by whole periods, so a sleep
// that wakes late is made up by the next one; a frame more than a period behind starts the
// count again from now instead of hurrying to catch up.
class FramePacer {
 public:
  // Seconds to sleep after a frame that started at `frameStart` has been presented (or left
  // unpresented) at `now`; both in seconds from any one origin.
  double SleepAfterFrame(const FramePlan& plan, double frameStart, double now);
  // After a pause (the window minimised): the next frame is counted from its own start.
  void Reset() { due_.reset(); }

 private:
  std::optional<double> due_;  // when the next frame should start
};

// The frame duration handed to the engine: the measured time between frame starts, kept
// within a range so a stall (a dragged window, a debugger) does not fast-forward the game.
float FrameDurationFromElapsed(double elapsed);

}  // namespace platform::sdl
