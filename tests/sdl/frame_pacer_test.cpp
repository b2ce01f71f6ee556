#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using platform::sdl::FrameDurationFromElapsed;
using platform::sdl::FramePlan;
using platform::sdl::PlanFrames;
using platform::sdl::SleepBeforePresent;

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

TEST(FrameSleep, SleepsAwayWhatIsLeftOfThePeriodBeforeTheSlack) {
  const FramePlan plan{true, 1.0 / 30};
  EXPECT_NEAR(SleepBeforePresent(plan, 0.010, 0.002), 1.0 / 30 - 0.012, 1e-9);
  EXPECT_EQ(SleepBeforePresent(plan, 0.040, 0.002), 0.0);
  EXPECT_EQ(SleepBeforePresent(plan, std::numeric_limits<double>::quiet_NaN(), 0.002), 0.0);
}

TEST(FrameDuration, MeasuredTimeIsKeptInARange) {
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(0.02), 0.02f);
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(5.0), 0.1f);  // a stall does not fast-forward
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(0.0), 0.001f);
  EXPECT_FLOAT_EQ(FrameDurationFromElapsed(-1.0), 0.001f);
  EXPECT_TRUE(std::isfinite(FrameDurationFromElapsed(std::numeric_limits<double>::infinity())));
}

}  // namespace
