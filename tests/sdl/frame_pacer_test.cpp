/*
 * Checks how long a frame should last, how long to sleep after it and how much time the game is
 * told has passed. PlanFrames turns the requested rates into a FramePlan, and FramePacer takes
 * that plan with a frame's start and end and gives back a sleep. The pacer carries its count from
 * frame to frame, so its cases are sequences, while the plan cases stand alone. Times are passed
 * in as seconds, so nothing here waits or reads a clock.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::sdl::FrameDurationFromElapsed;
using platform::sdl::FramePacer;
using platform::sdl::FramePlan;
using platform::sdl::PlanFrames;

struct PlanCase {
  std::string name;
  int targetFrameRate;
  int vSyncCount;
  int refreshRate;
  bool vsync;
  double period;
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const PlanCase& c, std::ostream* os) {
  *os << c.name;
}

class FramePlanning : public testing::TestWithParam<PlanCase> {};

TEST_P(FramePlanning, FollowsTheDeviceRequests) {
  const PlanCase& c = GetParam();
  const FramePlan plan = PlanFrames(c.targetFrameRate, c.vSyncCount, c.refreshRate);
  EXPECT_EQ(plan.vsync, c.vsync);
  EXPECT_NEAR(plan.period, c.period, 1e-9);
}

// The longer of two periods wins, the target's and that of the synced refreshes. A target of 30
// with 2 syncs at 144 Hz compares 1/30 with 2/144 and gives 1/30; a target of 60 with 4 syncs at
// 60 Hz compares 1/60 with 2/60 and gives 1/30.
INSTANTIATE_TEST_SUITE_P(
    Requests, FramePlanning,
    testing::Values(PlanCase{"SixtyOnEverySixtyHertzRefresh", 60, 1, 60, true, 1.0 / 60},
                    PlanCase{"ThirtyOnEverySecondRefresh", 30, 2, 60, true, 1.0 / 30},
                    PlanCase{"ThirtyAskedWithSyncOnEveryRefresh", 30, 1, 60, true, 1.0 / 30},
                    PlanCase{"SixtyOnAFastDisplayStaysSixty", 60, 1, 144, true, 1.0 / 60},
                    PlanCase{"EverySecondRefreshOfAFastDisplay", 30, 2, 144, true, 1.0 / 30},
                    PlanCase{"SyncCountsAboveTwoActAsTwo", 60, 4, 60, true, 1.0 / 30},
                    PlanCase{"UnknownRefreshCountsAsSixty", 60, 2, 0, true, 1.0 / 30},
                    PlanCase{"NoSyncPacesByTheTarget", 30, 0, 60, false, 1.0 / 30},
                    PlanCase{"UnusableTargetFallsBackToSixty", 0, 0, 60, false, 1.0 / 60},
                    PlanCase{"NegativeTargetFallsBackToSixty", -5, 1, 60, true, 1.0 / 60},
                    PlanCase{"AbsurdRefreshIsIgnored", 60, 1, 1'000'000, true, 1.0 / 60}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

struct PaceStep {
  double start;     // when the frame started
  double end;       // when its present returned
  double expected;  // the sleep after it
};

struct PaceCase {
  std::string name;
  std::vector<PaceStep> steps;
};

void PrintTo(const PaceCase& c, std::ostream* os) {
  *os << c.name;
}

class FramePacing : public testing::TestWithParam<PaceCase> {};

// Frames of 20 ms, without vertical sync.
TEST_P(FramePacing, KeepsFrameStartsOnePeriodApart) {
  const FramePlan plan{false, 0.020};
  // One pacer serves the whole case, because a sleep can depend on the frames before it.
  FramePacer pacer;
  for (const PaceStep& step : GetParam().steps) {
    SCOPED_TRACE(step.start);
    EXPECT_NEAR(pacer.SleepAfterFrame(plan, step.start, step.end), step.expected, 1e-9);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// While the count runs on, a frame is due one period after the last due time, not after its own
// start: the late wake at 0.021 still aims at 0.040, so ending at 0.026 leaves 0.014. When the
// count starts again, the new start takes over: 0.500 plus 0.020 less 0.505 leaves 0.015.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FramePacing,
    testing::Values(
        // A software OpenGL's present costs 6.8 ms: it is part of the period, not added to it.
        PaceCase{"PresentCostIsInsideThePeriod",
                 {{0.000, 0.0075, 0.0125}, {0.020, 0.0275, 0.0125}, {0.040, 0.0475, 0.0125}}},
        PaceCase{"LateWakeIsMadeUpNextFrame", {{0.000, 0.005, 0.015}, {0.021, 0.026, 0.014}}},
        PaceCase{"PresentWaitingForTheRefreshLeavesLittle",
                 {{0.000, 0.0199, 0.0001}, {0.020, 0.0399, 0.0001}}},
        PaceCase{"SlowFrameIsCaughtUpOnceWithinAPeriod",
                 {{0.000, 0.025, 0.0}, {0.025, 0.030, 0.010}}},
        PaceCase{"StallStartsTheCountAgain",
                 {{0.000, 0.005, 0.015}, {0.020, 0.500, 0.0}, {0.500, 0.505, 0.015}}},
        PaceCase{"ClockGoingBackStartsTheCountAgain",
                 {{10.000, 10.005, 0.015}, {1.000, 1.005, 0.015}}},
        PaceCase{"UnusableTimesSleepNothingAndStartAgain",
                 {{0.000, kNaN, 0.0}, {5.000, 5.005, 0.015}}}),
    [](const testing::TestParamInfo<PaceCase>& info) { return info.param.name; });

TEST(FramePacing, ResetCountsFromTheNextFrame) {
  const FramePlan plan{false, 0.020};
  FramePacer pacer;
  EXPECT_NEAR(pacer.SleepAfterFrame(plan, 0.000, 0.005), 0.015, 1e-9);
  // The next start, 0.030, now counts as a first frame: it is due at 0.050, and ending at 0.035
  // leaves 0.015.
  pacer.Reset();
  // 10 ms after the due time but less than a period: without the reset it would not sleep.
  EXPECT_NEAR(pacer.SleepAfterFrame(plan, 0.030, 0.035), 0.015, 1e-9);
}

// The range is 0.001 to 0.1 seconds, so a zero or backward step still gives a small positive
// duration.
TEST(FrameDuration, MeasuredTimeIsKeptInARange) {
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(0.02), 0.02f);
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(5.0), 0.1f);  // a stall does not fast-forward
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(0.0), 0.001f);
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(-1.0), 0.001f);
  EXPECT_TRUE(std::isfinite(FrameDurationFromElapsed(std::numeric_limits<double>::infinity())));
}

}  // namespace
