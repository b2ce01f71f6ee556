#include "platform/sdl/window_shape.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Device;
using platform::ScreenOrientation;
using platform::sdl::OrientationOfShape;
using platform::sdl::ShapeForRequest;
using platform::sdl::WindowSize;

TEST(WindowShape, TallerThanWideIsPortraitEverythingElseLandscapeLeft) {
  EXPECT_EQ(OrientationOfShape(720, 1280), ScreenOrientation::Portrait);
  EXPECT_EQ(OrientationOfShape(1280, 720), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(OrientationOfShape(800, 800), ScreenOrientation::LandscapeLeft);
}

struct ShapeCase {
  std::string name;
  ScreenOrientation requested;
  std::vector<ScreenOrientation> forbidden;  // under automatic rotation
  WindowSize current;
  WindowSize expected;
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowShapeRequest : public testing::TestWithParam<ShapeCase> {};

TEST_P(WindowShapeRequest, TurnsTheWindowOnlyWhenTheRequestDisagrees) {
  const ShapeCase& c = GetParam();
  Device device;
  device.SetRequestedOrientation(c.requested);
  for (ScreenOrientation o : c.forbidden) device.SetAutorotateAllowed(o, false);
  EXPECT_EQ(ShapeForRequest(device, c.current), c.expected);
}

constexpr WindowSize kTall{720, 1280};
constexpr WindowSize kWide{1280, 720};
constexpr WindowSize kSquare{900, 900};
const std::vector<ScreenOrientation> kNoPortrait{ScreenOrientation::Portrait,
                                                 ScreenOrientation::PortraitUpsideDown};
const std::vector<ScreenOrientation> kNoLandscape{ScreenOrientation::LandscapeLeft,
                                                  ScreenOrientation::LandscapeRight};

INSTANTIATE_TEST_SUITE_P(
    Requests, WindowShapeRequest,
    testing::Values(
        ShapeCase{"FreeTallStays", ScreenOrientation::AutoRotation, {}, kTall, kTall},
        ShapeCase{"FreeWideStays", ScreenOrientation::AutoRotation, {}, kWide, kWide},
        ShapeCase{"PortraitLockTurnsWide", ScreenOrientation::Portrait, {}, kWide, kTall},
        ShapeCase{
            "UpsideDownLockTurnsWide", ScreenOrientation::PortraitUpsideDown, {}, kWide, kTall},
        ShapeCase{"PortraitLockKeepsTall", ScreenOrientation::Portrait, {}, kTall, kTall},
        ShapeCase{"LandscapeLockTurnsTall", ScreenOrientation::LandscapeLeft, {}, kTall, kWide},
        ShapeCase{
            "LandscapeRightLockTurnsTall", ScreenOrientation::LandscapeRight, {}, kTall, kWide},
        ShapeCase{"LandscapeLockKeepsWide", ScreenOrientation::LandscapeLeft, {}, kWide, kWide},
        ShapeCase{"SquareCannotTurn", ScreenOrientation::Portrait, {}, kSquare, kSquare},
        ShapeCase{"NoPortraitAllowedTurnsTall", ScreenOrientation::AutoRotation, kNoPortrait, kTall,
                  kWide},
        ShapeCase{"NoLandscapeAllowedTurnsWide", ScreenOrientation::AutoRotation, kNoLandscape,
                  kWide, kTall},
        ShapeCase{"OneLandscapeSideAllowedIsEnough",
                  ScreenOrientation::AutoRotation,
                  {ScreenOrientation::LandscapeLeft},
                  kWide,
                  kWide},
        ShapeCase{"NothingAllowedStays",
                  ScreenOrientation::AutoRotation,
                  {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                   ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight},
                  kTall,
                  kTall}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

struct FitCase {
  std::string name;
  WindowSize wanted;
  WindowSize usable;
  WindowSize expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowFit : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, ScalesDownAsAWholeOnlyWhenTooBig) {
  const FitCase& c = GetParam();
  const WindowSize fitted = platform::sdl::FitToUsableArea(c.wanted, c.usable);
  EXPECT_EQ(fitted, c.expected);
  EXPECT_EQ(OrientationOfShape(fitted.width, fitted.height),
            OrientationOfShape(c.wanted.width, c.wanted.height));
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFit,
    testing::Values(FitCase{"Fits", {720, 1280}, {1920, 1400}, {720, 1280}},
                    FitCase{"TooTallForALaptop", {720, 1280}, {1366, 728}, {409, 728}},
                    FitCase{"TooWide", {1280, 720}, {1024, 1000}, {1024, 576}},
                    FitCase{"UnknownDisplay", {720, 1280}, {0, 0}, {720, 1280}},
                    FitCase{"TinyDisplayStaysTall", {720, 1280}, {3, 2}, {1, 2}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

}  // namespace
