/*
 * Checks how SDL mouse, touch and key events become one InputSnapshot per frame. Events go in
 * through Handle, and NextFrame closes the frame and returns its snapshot; the translator keeps
 * strokes, fingers and held keys between calls, so most cases are sequences of frames. Small
 * builders make the events, and Expect says what a snapshot must show. A pointer press and its
 * release are spread over several frames, while keys follow their events directly. The later tests
 * cover scaling, lost keyboard focus and a flood of clicks.
 */
#include "platform/sdl/input_translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::InputSnapshot;
using platform::Key;
using platform::Vec2;
using platform::sdl::InputTranslator;

constexpr int kWidth = 400;
constexpr int kHeight = 800;

// SDL_Event is a union whose members all begin with the type, so setting it through the button
// member also sets the common type field. A which of 0 stands for an ordinary mouse;
// SDL_TOUCH_MOUSEID marks events SDL makes from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event MouseDown(int x, int y) {
  return MouseButton(SDL_MOUSEBUTTONDOWN, x, y);
}
SDL_Event MouseUp(int x, int y) {
  return MouseButton(SDL_MOUSEBUTTONUP, x, y);
}
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// Finger positions are fractions of the window measured from its top left, not pixels. With the
// 400 by 800 window, (0.5, 0.25) is column 200 and row 200, which is screen y 600.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// A repeat other than 0 marks a key-down that comes from holding the key, not from a new press.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.key.type = type;
  e.key.repeat = repeat;
  e.key.keysym.sym = key;
  return e;
}

// What one frame's snapshot must show; unset fields are not checked.
struct Expect {
  // The four flags and both key lists are compared in every frame, so an empty Expect demands that
  // nothing is pressed, held or released. Only the two optional fields can be left open.
  bool down = false;
  bool held = false;
  bool up = false;
  bool secondary = false;
  std::optional<Vec2> position;
  std::optional<int> touches;
  std::vector<Key> keysDown;
  std::vector<Key> keysHeld;
};

// Leaves both key lists empty, so a frame described this way also fails if any key shows up.
Expect Pointer(bool down, bool held, bool up, std::optional<Vec2> position = std::nullopt,
               std::optional<int> touches = std::nullopt) {
  Expect e;
  e.down = down;
  e.held = held;
  e.up = up;
  e.position = position;
  e.touches = touches;
  return e;
}

// The secondary flag is expected through the whole stroke, including the frame that shows its
// release, so that the code handling the release can still tell which kind of stroke ended.
Expect Secondary(bool down, bool held, bool up) {
  Expect e = Pointer(down, held, up);
  e.secondary = true;
  return e;
}

// A key that goes down must be named in both lists, because the snapshot shows it as held from its
// first frame.
Expect Keys(std::vector<Key> down, std::vector<Key> held) {
  Expect e;
  e.keysDown = std::move(down);
  e.keysHeld = std::move(held);
  return e;
}

// The events all arrive before the snapshot is taken. An empty list is a frame without input,
// which still matters: it is where a delayed release comes out.
struct Frame {
  std::vector<SDL_Event> events;
  Expect expect;
};

struct InputCase {
  std::string name;
  std::vector<Frame> frames;
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.name;
}

class Translation : public testing::TestWithParam<InputCase> {};

// One translator runs through all the frames of a case, so a frame's result depends on those
// before it and the frames cannot be reordered.
TEST_P(Translation, GivesTheSnapshotsOfEachFrame) {
  InputTranslator input;
  // Window and drawable have the same size here, so positions are only flipped vertically and not
  // scaled.
  input.SetGeometry(kWidth, kHeight, kWidth, kHeight);
  int index = 0;
  for (const Frame& frame : GetParam().frames) {
    ++index;
    for (const SDL_Event& e : frame.events) input.Handle(e);
    // Must come after the frame's events and exactly once per frame, since each call moves the
    // waiting presses and releases on by a frame.
    const InputSnapshot s = input.NextFrame(0.016f);
    const Expect& x = frame.expect;
    SCOPED_TRACE("frame " + std::to_string(index));
    EXPECT_EQ(s.pointerDown, x.down);
    EXPECT_EQ(s.pointerHeld, x.held);
    EXPECT_EQ(s.pointerUp, x.up);
    EXPECT_EQ(s.pointerSecondary, x.secondary);
    // A case leaves the position out where it makes no claim about it, for instance once the
    // stroke is over.
    if (x.position) {
      EXPECT_FLOAT_EQ(s.pointerPosition.x, x.position->x);
      EXPECT_FLOAT_EQ(s.pointerPosition.y, x.position->y);
    }
    if (x.touches) {
      EXPECT_EQ(s.touchCount, *x.touches);
    }
    // Goes through every key and not just the expected ones, so a key reported by mistake fails
    // the case as well.
    for (std::size_t k = 0; k < platform::kKeyCount; ++k) {
      const Key key = static_cast<Key>(k);
      const bool wantDown =
          std::find(x.keysDown.begin(), x.keysDown.end(), key) != x.keysDown.end();
      const bool wantHeld =
          std::find(x.keysHeld.begin(), x.keysHeld.end(), key) != x.keysHeld.end();
      EXPECT_EQ(s.KeyDown(key), wantDown) << "key " << k;
      EXPECT_EQ(s.KeyHeld(key), wantHeld) << "key " << k;
    }
    EXPECT_FLOAT_EQ(s.deltaTime, 0.016f);
  }
}

// Screen y is measured from the bottom: window row 50 of an 800-pixel window is screen y 750.
INSTANTIATE_TEST_SUITE_P(
    Pointer, Translation,
    testing::Values(
        InputCase{"MouseClickOverThreeFrames",
                  {{{MouseDown(100, 50)}, Pointer(true, true, false, Vec2{100, 750}, 0)},
                   {{}, Pointer(false, true, false, Vec2{100, 750})},
                   {{MouseUp(100, 50)}, Pointer(false, false, true, Vec2{100, 750})},
                   {{}, Pointer(false, false, false)}}},
        // A press is always seen held once before its release, however quick the click.
        InputCase{"PressAndReleaseInOneFrameHoldAFrameBetween",
                  {{{MouseDown(10, 10), MouseUp(12, 10)}, Pointer(true, true, false, Vec2{10, 790})},
                   {{}, Pointer(false, true, false, Vec2{10, 790})},
                   {{}, Pointer(false, false, true, Vec2{12, 790})},
                   {{}, Pointer(false, false, false)}}},
        InputCase{"ReleaseInTheFrameAfterThePressWaitsAFrame",
                  {{{MouseDown(10, 10)}, Pointer(true, true, false, Vec2{10, 790})},
                   {{MouseUp(12, 10)}, Pointer(false, true, false, Vec2{10, 790})},
                   {{}, Pointer(false, false, true, Vec2{12, 790})},
                   {{}, Pointer(false, false, false)}}},
        InputCase{"MotionBeforeTheReleaseMovesThePressFrame",
                  {{{MouseDown(10, 10), MouseMove(20, 20), MouseUp(30, 30)},
                    Pointer(true, true, false, Vec2{20, 780})},
                   {{}, Pointer(false, true, false, Vec2{20, 780})},
                   {{}, Pointer(false, false, true, Vec2{30, 770})}}},
        InputCase{
            "ReleaseThenPressInOneFrameKeepsTheirOrder",
            {{{MouseDown(10, 10)}, Pointer(true, true, false)},
             {{}, Pointer(false, true, false)},
             {{MouseUp(10, 10), MouseDown(50, 60)}, Pointer(false, false, true, Vec2{10, 790})},
             {{}, Pointer(true, true, false, Vec2{50, 740})}}},
        InputCase{"TheRightButtonMakesASecondaryStroke",
                  {{{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)},
                    Secondary(true, true, false)},
                   {{MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT)},
                    Secondary(false, true, false)},
                   {{}, Secondary(false, false, true)},
                   {{MouseDown(5, 5)}, Pointer(true, true, false)}}},
        InputCase{"TheOtherButtonDoesNotEndAStroke",
                  {{{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), MouseDown(5, 5)},
                    Secondary(true, true, false)},
                   {{MouseUp(5, 5)}, Secondary(false, true, false)},
                   {{}, Secondary(false, true, false)}}},
        InputCase{"MouseEventsMadeUpFromTouchesAreIgnored",
                  {{{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     MouseMove(7, 7, SDL_TOUCH_MOUSEID)},
                    Pointer(false, false, false, Vec2{0, 0}, 0)},
                   {{MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                    Pointer(false, false, false)}}},
        InputCase{"TheMiddleButtonIsNotThePointer",
                  {{{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE)}, {}},
                   {{MouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_MIDDLE)}, {}}}},
        InputCase{"ReleaseWithoutPressIsIgnored", {{{MouseUp(5, 5)}, {}}, {{}, {}}}},
        InputCase{
            "FirstFingerIsThePrimaryPointer",
            {{{Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
              Pointer(true, true, false, Vec2{200, 600}, 1)},
             {{Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)},
              Pointer(false, true, false, Vec2{200, 600}, 2)},
             {{Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f)},
              Pointer(false, true, false, Vec2{300, 400}, 2)},
             // A finger lifting still counts in its frame.
             {{Finger(SDL_FINGERUP, 8, 0.2f, 0.2f)},
              Pointer(false, true, false, Vec2{300, 400}, 2)},
             {{}, Pointer(false, true, false, std::nullopt, 1)},
             {{Finger(SDL_FINGERUP, 7, 0.75f, 0.5f)},
              Pointer(false, false, true, Vec2{300, 400}, 1)},
             {{}, Pointer(false, false, false, std::nullopt, 0)}}},
        InputCase{"SecondFingerDoesNotTakeOverWhenTheFirstLifts",
                  {{{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f)},
                    Pointer(true, true, false, Vec2{200, 400}, 2)},
                   {{Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
                    Pointer(false, true, false, Vec2{200, 400}, 2)},
                   {{Finger(SDL_FINGERMOTION, 2, 0.1f, 0.1f)},
                    Pointer(false, false, true, Vec2{200, 400}, 1)},
                   {{Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f)},
                    Pointer(false, false, false, Vec2{200, 400}, 1)}}},
        InputCase{"MouseIsIgnoredWhileAFingerIsDown",
                  {{{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), MouseDown(0, 0), MouseMove(3, 3)},
                    Pointer(true, true, false, Vec2{200, 400}, 1)},
                   {{MouseUp(0, 0)}, Pointer(false, true, false, Vec2{200, 400}, 1)}}},
        InputCase{
            "FingerIsNotThePointerWhileTheMouseIsDown",
            {{{MouseDown(10, 10), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)},
              Pointer(true, true, false, Vec2{10, 790}, 1)},
             {{Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}, Pointer(false, true, false, Vec2{10, 790}, 1)},
             {{MouseUp(10, 10)}, Pointer(false, false, true, Vec2{10, 790}, 0)}}}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// Unlike the pointer, a key is not held back for an extra frame. When Z goes down and up within
// one frame, that frame shows it as down and held and the next shows nothing; a quick click takes
// three frames for the same.
INSTANTIATE_TEST_SUITE_P(
    Keys, Translation,
    testing::Values(
        InputCase{"EscapeIsDownInItsFrameAndHeldAfter",
                  {{{KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)}, Keys({Key::Escape}, {Key::Escape})},
                   {{}, Keys({}, {Key::Escape})},
                   {{KeyEvent(SDL_KEYUP, SDLK_ESCAPE)}, {}}}},
        InputCase{"TheBackKeyIsEscape",
                  {{{KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK)}, Keys({Key::Escape}, {Key::Escape})}}},
        InputCase{"CtrlAndZ",
                  {{{KeyEvent(SDL_KEYDOWN, SDLK_LCTRL)}, Keys({Key::LeftCtrl}, {Key::LeftCtrl})},
                   {{KeyEvent(SDL_KEYDOWN, SDLK_z), KeyEvent(SDL_KEYDOWN, SDLK_RCTRL)},
                    Keys({Key::Z, Key::RightCtrl}, {Key::LeftCtrl, Key::Z, Key::RightCtrl})}}},
        InputCase{"KeyRepeatsAreNotNewPresses",
                  {{{KeyEvent(SDL_KEYDOWN, SDLK_z)}, Keys({Key::Z}, {Key::Z})},
                   {{KeyEvent(SDL_KEYDOWN, SDLK_z, 1)}, Keys({}, {Key::Z})}}},
        InputCase{"AKeyTappedWithinAFrameIsHeldForThatFrame",
                  {{{KeyEvent(SDL_KEYDOWN, SDLK_z), KeyEvent(SDL_KEYUP, SDLK_z)},
                    Keys({Key::Z}, {Key::Z})},
                   {{}, {}}}},
        InputCase{"OtherKeysAreIgnored",
                  {{{KeyEvent(SDL_KEYDOWN, SDLK_a), KeyEvent(SDL_KEYDOWN, SDLK_RETURN)}, {}}}}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST(InputGeometry, HighDpiPositionsAreDrawablePixels) {
  InputTranslator input;
  // The window is 360 by 640 and its drawable twice that, so column 100 becomes 200, and row 40
  // becomes 80 pixels from the top, which is 1280 - 80 = 1200 from the bottom.
  input.SetGeometry(360, 640, 720, 1280);
  input.Handle(MouseDown(100, 40));
  const InputSnapshot s = input.NextFrame(0.016f);
  EXPECT_FLOAT_EQ(s.pointerPosition.x, 200.0f);
  EXPECT_FLOAT_EQ(s.pointerPosition.y, 1280.0f - 80.0f);
  // ScreenToWindow undoes both steps: 1280 - 1200 = 80 from the top, and half of that is row 40
  // again.
  const Vec2 back = input.ScreenToWindow(s.pointerPosition);
  EXPECT_FLOAT_EQ(back.x, 100.0f);
  EXPECT_FLOAT_EQ(back.y, 40.0f);
}

TEST(InputGeometry, UnusableSizesCountAsOnePixel) {
  InputTranslator input;
  // Covers zero and negative sizes for the window and zero for the drawable. A scale taken
  // straight from these would divide by zero, so the test asks for finite positions and not for
  // particular ones.
  input.SetGeometry(0, -5, 0, 0);
  input.Handle(MouseDown(0, 0));
  const InputSnapshot s = input.NextFrame(0.016f);
  EXPECT_TRUE(std::isfinite(s.pointerPosition.x));
  EXPECT_TRUE(std::isfinite(s.pointerPosition.y));
}

TEST(InputFocus, LosingTheKeyboardLetsGoOfHeldKeys) {
  InputTranslator input;
  input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_LCTRL));
  EXPECT_TRUE(input.NextFrame(0.016f).KeyHeld(Key::LeftCtrl));
  // No key-up event is sent, as when the release goes to another window. Without this call Ctrl
  // would stay held, and a later Z alone would look like Ctrl and Z.
  input.ReleaseKeys();
  EXPECT_FALSE(input.NextFrame(0.016f).KeyHeld(Key::LeftCtrl));
}

// A flood of clicks in one frame (a stuck event source) must neither lose a release, which
// would leave the pointer held for ever, nor show two edges in one frame.
TEST(InputFlood, EveryFrameShowsAtMostOneEdgeAndThePointerEndsUp) {
  InputTranslator input;
  input.SetGeometry(kWidth, kHeight, kWidth, kHeight);
  // Puts 1500 events into a single frame. The remainder keeps x inside the 400-pixel window: click
  // 450 lands on column 50.
  for (int i = 0; i < 500; ++i) {
    input.Handle(MouseDown(i % kWidth, 10));
    input.Handle(MouseMove(i % kWidth, 20));
    input.Handle(MouseUp(i % kWidth, 30));
  }
  bool held = false;
  int presses = 0;
  // A quick click takes three frames, press, hold and release, so 500 of them would need 1500. In
  // 1000 frames not all can be played out, and yet the pointer has to be up at the end.
  for (int frame = 0; frame < 1000; ++frame) {
    const InputSnapshot s = input.NextFrame(0.016f);
    ASSERT_FALSE(s.pointerDown && s.pointerUp) << "frame " << frame;
    if (s.pointerDown) {
      // Here held still has the value from the frame before, so this says that a press may only
      // begin while the pointer is up. The release below needs the opposite.
      ASSERT_FALSE(held) << "frame " << frame;
      ++presses;
    }
    if (s.pointerUp) {
      ASSERT_TRUE(held) << "frame " << frame;
    }
    // Has to come after both checks. The snapshot's held flag is true in the press frame and false
    // in the release frame, so it tells the next round whether a stroke is still open.
    held = s.pointerHeld;
  }
  EXPECT_FALSE(held);
  // Rules out passing by dropping every click. How many come through is left open, since only the
  // order of the edges and the final state matter.
  EXPECT_GT(presses, 0);
}

}  // namespace
