#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
constexpr int kFallbackFrameRate = 60;
constexpr int kMaxFrameRate = 1000;
constexpr int kMaxRefreshRate = 1000;
constexpr double kShortestFrame = 1.0 / 1000.0;
constexpr double kLongestFrame = 0.1;
}  // namespace

FramePlan PlanFrames(int targetFrameRate, int vSyncCount, int refreshRate) {
  if (targetFrameRate <= 0 || targetFrameRate > kMaxFrameRate) targetFrameRate = kFallbackFrameRate;
  FramePlan plan;
  plan.period = 1.0 / static_cast<double>(targetFrameRate);
  if (vSyncCount <= 0) {
    plan.vsync = false;
    return plan;
  }
  plan.vsync = true;
  const int every = std::min(vSyncCount, 2);
  // Never faster than the game asked for, even on a display that refreshes more often.
  const double refresh = refreshRate > 0 && refreshRate <= kMaxRefreshRate
                             ? static_cast<double>(refreshRate)
                             : static_cast<double>(kFallbackFrameRate);
  plan.period = std::max(plan.period, static_cast<double>(every) / refresh);
  return plan;
}

double FramePacer::SleepAfterFrame(const FramePlan& plan, double frameStart, double now) {
  if (!std::isfinite(frameStart) || !std::isfinite(now) || !(plan.period > 0.0)) {
    due_.reset();
    return 0.0;
  }
  // This frame was due at the last due time (or, the first time, when it started).
  double next = (due_ ? *due_ : frameStart) + plan.period;
  if (now - next > plan.period || frameStart + plan.period < next - plan.period) {
    // Far behind (a stall) or far ahead (a clock that jumped): count from this frame on.
    next = std::max(now, frameStart + plan.period);
  }
  due_ = next;
  return next > now ? next - now : 0.0;
}

float FrameDurationFromElapsed(double elapsed) {
  if (!std::isfinite(elapsed)) return static_cast<float>(1.0 / kFallbackFrameRate);
  return static_cast<float>(std::clamp(elapsed, kShortestFrame, kLongestFrame));
}

}  // namespace platform::sdl
