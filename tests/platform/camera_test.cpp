/*
 * Checks the conversions between screen pixels, world units and the viewport for an orthographic
 * camera. The screen size gives the aspect, the orthographic size is half the visible height in
 * world units, and the position is the centre of the view. A point taken through both directions
 * must come back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"

namespace platform {
namespace {

struct CameraCase {
  int width;
  int height;
  float size;
  Vec3 position;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenToWorldAndBackGivesThePointAgain) {
  const CameraCase c = GetParam();
  Camera camera;
  camera.SetScreenSize(c.width, c.height);
  camera.SetOrthographicSize(c.size);
  camera.SetPosition(c.position);
  // The points include two opposite corners. On the 1x1 screen, (17.5, 3) lies outside the view,
  // so the conversions must not clamp.
  const Vec3 screens[] = {{0, 0, 0},
                          {static_cast<float>(c.width), static_cast<float>(c.height), 0},
                          {c.width * 0.25f, c.height * 0.75f, 0},
                          {17.5f, 3.0f, 0}};
  for (Vec3 s : screens) {
    Vec3 back = camera.WorldToScreen(camera.ScreenToWorld(s));
    // The tolerance is in pixels here and in world units below, where the values are much smaller
    // and the limit is tighter.
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
  }
  const Vec3 worlds[] = {{0, 0, 0}, {1.5f, -2.25f, 0}, {-7, 9, 0}};
  for (Vec3 w : worlds) {
    Vec3 back = camera.ScreenToWorld(camera.WorldToScreen(w));
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraRoundTrip,
                         ::testing::Values(CameraCase{1080, 1920, 5.0f, {0, 0, -10}},
                                           CameraCase{1920, 1080, 5.0f, {0, 0, -10}},
                                           CameraCase{800, 600, 3.25f, {4, -2, -10}},
                                           CameraCase{1, 1, 0.5f, {0, 0, 0}}));

TEST(Camera, ScreenOriginIsTheBottomLeftCornerOfTheView) {
  Camera camera;
  // Half the height is 5, so half the width is 5 * 200 / 100 = 10. Around the centre (1, 2) the
  // view runs from (-9, -3) to (11, 7).
  camera.SetScreenSize(200, 100);  // aspect 2
  camera.SetOrthographicSize(5.0f);
  camera.SetPosition({1.0f, 2.0f, -10.0f});
  Vec3 bottomLeft = camera.ScreenToWorld({0, 0, 0});
  EXPECT_FLOAT_EQ(bottomLeft.x, 1.0f - 10.0f);
  EXPECT_FLOAT_EQ(bottomLeft.y, 2.0f - 5.0f);
  Vec3 topRight = camera.ScreenToWorld({200, 100, 0});
  EXPECT_FLOAT_EQ(topRight.x, 11.0f);
  EXPECT_FLOAT_EQ(topRight.y, 7.0f);
  Vec3 centre = camera.WorldToViewport({1.0f, 2.0f, 0.0f});
  EXPECT_FLOAT_EQ(centre.x, 0.5f);
  EXPECT_FLOAT_EQ(centre.y, 0.5f);
}

// The two setters differ: a size of zero or less is ignored and the initial 5 stays, while each
// screen dimension below 1 is raised to 1. Zero in either would lead to a division by zero when
// converting.
TEST(Camera, RefusesSizesThatWouldBreakTheConversions) {
  Camera camera;
  camera.SetOrthographicSize(0.0f);
  camera.SetOrthographicSize(-3.0f);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);
  camera.SetScreenSize(0, -5);
  EXPECT_EQ(camera.PixelWidth(), 1);
  EXPECT_EQ(camera.PixelHeight(), 1);
}

}  // namespace
}  // namespace platform
