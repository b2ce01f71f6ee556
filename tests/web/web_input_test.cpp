// Touch and key events of the page to per-frame snapshots.
#include <gtest/gtest.h>

#include "platform/web/web_input.h"

namespace {

using platform::Key;
using platform::web::WebInput;

constexpr float kDt = 1.0f / 60.0f;

WebInput Scaled() {
  WebInput input;
  input.SetScale(3.0f, 2532.0f);  // a phone at three device pixels per CSS pixel
  return input;
}

TEST(WebInput, AQuickTapShowsAsAPressThenARelease) {
  WebInput input = Scaled();
  input.TouchStart(7, 10.0f, 20.0f);
  input.TouchEnd(7, 10.0f, 20.0f);
  const auto press = input.NextFrame(kDt);
  EXPECT_TRUE(press.pointerDown);
  EXPECT_TRUE(press.pointerHeld);
  EXPECT_FALSE(press.pointerUp);
  EXPECT_FLOAT_EQ(press.pointerPosition.x, 30.0f);
  EXPECT_FLOAT_EQ(press.pointerPosition.y, 2532.0f - 60.0f);  // origin bottom-left
  const auto release = input.NextFrame(kDt);
  EXPECT_TRUE(release.pointerUp);
  EXPECT_FALSE(release.pointerHeld);
  EXPECT_FALSE(input.NextFrame(kDt).pointerUp);
}

TEST(WebInput, OnlyTheFirstFingerStrokesAndASecondNeverTakesOver) {
  WebInput input = Scaled();
  input.TouchStart(1, 10.0f, 10.0f);
  input.NextFrame(kDt);
  input.TouchStart(2, 100.0f, 100.0f);
  input.TouchMove(2, 120.0f, 100.0f);
  auto s = input.NextFrame(kDt);
  EXPECT_EQ(s.touchCount, 2);
  EXPECT_FLOAT_EQ(s.pointerPosition.x, 30.0f);
  input.TouchEnd(1, 12.0f, 10.0f);
  s = input.NextFrame(kDt);
  EXPECT_TRUE(s.pointerUp);
  // The remaining finger does not start a stroke of its own.
  input.TouchMove(2, 130.0f, 100.0f);
  s = input.NextFrame(kDt);
  EXPECT_FALSE(s.pointerDown);
  EXPECT_FALSE(s.pointerHeld);
}

TEST(WebInput, KeysAreSeenForAtLeastTheFrameTheyWentDownIn) {
  WebInput input = Scaled();
  input.KeyDown(Key::Escape);
  input.KeyUp(Key::Escape);
  auto s = input.NextFrame(kDt);
  EXPECT_TRUE(s.KeyDown(Key::Escape));
  EXPECT_TRUE(s.KeyHeld(Key::Escape));
  s = input.NextFrame(kDt);
  EXPECT_FALSE(s.KeyHeld(Key::Escape));
}

TEST(WebInput, LosingThePageLetsGoOfEverything) {
  WebInput input = Scaled();
  input.MouseDown(5.0f, 5.0f);
  input.KeyDown(Key::LeftCtrl);
  input.NextFrame(kDt);
  input.ReleaseAll();
  const auto s = input.NextFrame(kDt);
  EXPECT_TRUE(s.pointerUp);
  EXPECT_FALSE(s.CtrlHeld());
}

}  // namespace
