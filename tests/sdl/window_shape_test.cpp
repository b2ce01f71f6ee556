/*
 * Checks the arithmetic that picks the window's shape, size and position, without opening a
 * window. Tables of cases cover three steps: turning a shape to suit the requested orientation,
 * fitting a shape and its borders into a display's usable area, and choosing between a remembered
 * rectangle and a fresh fit. The rectangles describe the window's content, with the borders lying
 * outside. Some rows of the last table take their expected value from the fitting function, so its
 * numbers are pinned by the fitting table.
 */
#include "platform/sdl/window_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Device;
using platform::ScreenOrientation;
using platform::sdl::FitShapeToUsableArea;
using platform::sdl::OrientationOfShape;
using platform::sdl::PlaceWindow;
using platform::sdl::ShapeForRequest;
using platform::sdl::WindowBorders;
using platform::sdl::WindowRect;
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
// Both portrait orientations have to be forbidden before a tall window turns; one allowed side is
// enough to keep the shape, as a row below shows for landscape.
const std::vector<ScreenOrientation> kNoPortrait{ScreenOrientation::Portrait,
                                                 ScreenOrientation::PortraitUpsideDown};
const std::vector<ScreenOrientation> kNoLandscape{ScreenOrientation::LandscapeLeft,
                                                  ScreenOrientation::LandscapeRight};

// Turning swaps width and height, so 720x1280 becomes 1280x720. A square is unchanged by the swap,
// and with all four orientations forbidden there is nothing to turn to, so the current size stays.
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
  WindowSize shape;
  WindowRect usable;
  WindowBorders borders;
  WindowRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowFit : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, IsTheLargestOfTheShapeWhoseFrameFitsTheUsableArea) {
  const FitCase& c = GetParam();
  const WindowRect fitted = FitShapeToUsableArea(c.shape, c.usable, c.borders);
  EXPECT_EQ(fitted, c.expected);
  // Rounding must not change the orientation: a portrait shape shrunk to 1x1 would count as
  // landscape, which is why the smallest row expects 1x2.
  EXPECT_EQ(OrientationOfShape(fitted.width, fitted.height),
            OrientationOfShape(c.shape.width, c.shape.height));
}

constexpr WindowSize kGameShape{720, 1280};

// In the first row 1040 minus the borders 37 + 1 leaves a height of 1002, and 1002 * 720 / 1280 =
// 563.6 is cut to 563. The spare width, 1920 - 563 - 2 = 1355, is halved to 677, and the left
// border makes x 678. In the narrow area the width decides: 500 * 1280 / 720 = 888.9 gives 888,
// centred at y = (2000 - 888) / 2 = 556. An area of size zero returns the shape itself at the
// origin.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFit,
    testing::Values(
        // 1920x1080 with a 40-pixel task bar and a 37-pixel title bar: the bottom stays on
        // the screen.
        FitCase{"FullHdWithTaskBar",
                kGameShape,
                {0, 0, 1920, 1040},
                {37, 1, 1, 1},
                {678, 37, 563, 1002}},
        FitCase{"LaptopWithTopPanelAndEstimate",
                kGameShape,
                {0, 27, 1366, 741},
                platform::sdl::kEstimatedBorders,
                {484, 59, 397, 707}},
        FitCase{"SmallDisplay",
                kGameShape,
                {0, 0, 800, 600},
                platform::sdl::kEstimatedBorders,
                {241, 32, 318, 566}},
        FitCase{"LargeDisplayGrowsTheWindow",
                kGameShape,
                {0, 0, 3840, 2120},
                {30, 0, 0, 0},
                {1332, 30, 1175, 2090}},
        FitCase{"UprightSecondDisplay",
                kGameShape,
                {1920, 0, 1080, 1920},
                {30, 0, 0, 0},
                {1928, 30, 1063, 1890}},
        FitCase{"NarrowAreaLimitsTheWidth", kGameShape, {0, 0, 500, 2000}, {}, {0, 556, 500, 888}},
        FitCase{"WideShape", {1280, 720}, {0, 0, 1920, 1080}, {30, 0, 0, 0}, {27, 30, 1866, 1050}},
        FitCase{"BordersBiggerThanTheArea",
                kGameShape,
                {0, 0, 20, 20},
                platform::sdl::kEstimatedBorders,
                {9, 32, 1, 2}},
        FitCase{"UnknownArea", kGameShape, {0, 0, 0, 0}, {}, {0, 0, 720, 1280}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// An empty remembered means there is no earlier rectangle; displays holds usable areas, and the
// first is used when the remembered place is on none of them.
struct PlaceCase {
  std::string name;
  std::optional<WindowRect> remembered;
  std::vector<WindowRect> displays;
  WindowRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowPlace : public testing::TestWithParam<PlaceCase> {};

// The frame adds 2 pixels to the width and 31 to the height, which the positions expected below
// take into account.
constexpr WindowBorders kTitleBar{30, 1, 1, 1};
constexpr WindowRect kFirst{0, 0, 1920, 1040};
// Starts at the x where kFirst ends, so a window at x = 2000 is on this display, and on none when
// only kFirst is left.
constexpr WindowRect kSecond{1920, 0, 1280, 1024};

// A rectangle whose frame still fits its display is kept, one that merely sticks out is moved, and
// one too big for the display is replaced by a fresh fit there.
TEST_P(WindowPlace, KeepsWhatStillFitsElseFitsAnew) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(PlaceWindow(c.remembered, c.displays, kGameShape, kTitleBar), c.expected);
}

// By the arithmetic of the fitting table this is {676, 30, 567, 1009}: 1040 - 31 = 1009, and 1009
// * 720 / 1280 = 567.6.
const WindowRect kFittedOnFirst = FitShapeToUsableArea(kGameShape, kFirst, kTitleBar);

// A window that sticks out moves just far enough: x = 1920 - 1 - 500 = 1419 and y = 1040 - 1 - 900
// = 139. When its display is gone, it keeps its size and is centred on the first: x = (1920 - 600
// - 2) / 2 + 1 = 660, and y = (1040 - 800 - 31) / 2 + 30 = 134 with the half cut off. With no
// display known, even a usable remembered rectangle gives way to the plain game shape at the
// origin.
INSTANTIATE_TEST_SUITE_P(
    Runs, WindowPlace,
    testing::Values(
        PlaceCase{"NothingRemembered", std::nullopt, {kFirst, kSecond}, kFittedOnFirst},
        PlaceCase{"StillFits", WindowRect{100, 80, 500, 900}, {kFirst}, {100, 80, 500, 900}},
        PlaceCase{"OnTheSecondDisplay",
                  WindowRect{2000, 100, 600, 800},
                  {kFirst, kSecond},
                  {2000, 100, 600, 800}},
        PlaceCase{"TooBigForItsDisplayNow",
                  WindowRect{100, 50, 1000, 1800},
                  {kFirst, kSecond},
                  kFittedOnFirst},
        PlaceCase{"TooBigOnTheSecondFitsThere",
                  WindowRect{1950, 0, 1200, 2000},
                  {kFirst, kSecond},
                  FitShapeToUsableArea(kGameShape, kSecond, kTitleBar)},
        PlaceCase{"DisplayGoneKeepsTheSizeOnTheFirst",
                  WindowRect{2000, 100, 600, 800},
                  {kFirst},
                  {660, 134, 600, 800}},
        PlaceCase{"OffEveryDisplayAndTooBig",
                  WindowRect{-5000, -5000, 1000, 2000},
                  {kFirst},
                  kFittedOnFirst},
        PlaceCase{"StickingOutMovesInside",
                  WindowRect{1600, 300, 500, 900},
                  {kFirst},
                  {1419, 139, 500, 900}},
        PlaceCase{"EmptyRememberedSize", WindowRect{10, 10, 0, 0}, {kFirst}, kFittedOnFirst},
        PlaceCase{"NoDisplayKnown", WindowRect{10, 10, 300, 500}, {}, {0, 0, 720, 1280}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

}  // namespace
