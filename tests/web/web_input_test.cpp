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

// A tap or click whose release comes in the press's frame (or the next) is held a frame
// before it is let go, so it paints as a slower one does.
TEST(WebInput, AQuickTapIsHeldAFrameBeforeItsRelease) {
  struct Case {
    const char* name;
    bool mouse;
    bool releaseAFrameLater;
  };
  for (const Case c :
       {Case{"tap in one frame", false, false}, Case{"tap over two", false, true},
        Case{"click in one frame", true, false}, Case{"click over two", true, true}}) {
    SCOPED_TRACE(c.name);
    WebInput input = Scaled();
    const auto lift = [&] {
      if (c.mouse) {
        input.MouseUp(10.0f, 20.0f);
      } else {
        input.TouchEnd(7, 10.0f, 20.0f);
      }
    };
    if (c.mouse) {
      input.MouseDown(10.0f, 20.0f);
    } else {
      input.TouchStart(7, 10.0f, 20.0f);
    }
    if (!c.releaseAFrameLater) lift();
    const auto press = input.NextFrame(kDt);
    EXPECT_TRUE(press.pointerDown);
    EXPECT_TRUE(press.pointerHeld);
    EXPECT_FALSE(press.pointerUp);
    EXPECT_FLOAT_EQ(press.pointerPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(press.pointerPosition.y, 2532.0f - 60.0f);  // origin bottom-left
    if (c.releaseAFrameLater) lift();
    const auto held = input.NextFrame(kDt);
    EXPECT_TRUE(held.pointerHeld);
    EXPECT_FALSE(held.pointerDown);
    EXPECT_FALSE(held.pointerUp);
    const auto release = input.NextFrame(kDt);
    EXPECT_TRUE(release.pointerUp);
    EXPECT_FALSE(release.pointerHeld);
    EXPECT_FALSE(input.NextFrame(kDt).pointerUp);
  }
}

TEST(WebInput, TheRightButtonMarksItsStrokeAndOnlyItEndsIt) {
  WebInput input = Scaled();
  input.MouseDown(10.0f, 20.0f, /*secondary=*/true);
  auto s = input.NextFrame(kDt);
  EXPECT_TRUE(s.pointerDown);
  EXPECT_TRUE(s.pointerSecondary);
  input.MouseDown(12.0f, 20.0f);  // the left button meanwhile: ignored
  input.MouseUp(12.0f, 20.0f);
  s = input.NextFrame(kDt);
  EXPECT_TRUE(s.pointerHeld);
  EXPECT_FALSE(s.pointerDown);
  EXPECT_FALSE(s.pointerUp);
  input.MouseUp(14.0f, 20.0f, /*secondary=*/true);
  s = input.NextFrame(kDt);
  EXPECT_TRUE(s.pointerUp);
  EXPECT_TRUE(s.pointerSecondary);
  s = input.NextFrame(kDt);
  EXPECT_FALSE(s.pointerSecondary);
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
  input.NextFrame(kDt);  // the press's held frame
  input.ReleaseAll();
  const auto s = input.NextFrame(kDt);
  EXPECT_TRUE(s.pointerUp);
  EXPECT_FALSE(s.CtrlHeld());
}

}  // namespace
