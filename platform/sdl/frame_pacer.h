#pragma once

namespace platform::sdl {

// How the desktop loop keeps the game's frame rate: presenting with vertical sync blocks
// until the next refresh, and for one frame every two refreshes (or without vertical sync)
// the loop sleeps away what is left of the frame period before presenting.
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

// Seconds to sleep before presenting a frame that started `elapsed` seconds ago. The last
// `slack` seconds are left to vertical sync (or to the sleep's own lateness).
double SleepBeforePresent(const FramePlan& plan, double elapsed, double slack);

// The frame duration handed to the engine: the measured time between frame starts, kept
// within a range so a stall (a dragged window, a debugger) does not fast-forward the game.
float FrameDurationFromElapsed(double elapsed);

}  // namespace platform::sdl
