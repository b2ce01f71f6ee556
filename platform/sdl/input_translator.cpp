/*
 * Folds SDL's mouse, finger and key events into one input snapshot per frame. Handle updates the
 * state as events arrive; NextFrame copies it out and then clears what belongs to a single frame,
 * so a frame's events have to be handled before its NextFrame call. Mouse and fingers compete for
 * one pointer stroke, and the one that starts it keeps it until its own release. Positions are
 * converted as each event is handled, with the sizes last given to SetGeometry.
 */
#include "platform/sdl/input_translator.h"

#include <algorithm>
#include <optional>

namespace platform::sdl {

namespace {

std::optional<Key> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    case SDLK_z:
      return Key::Z;
    default:
      return std::nullopt;
  }
}

// Both conversion directions divide by these sizes, so a zero must not get through.
float AtLeastOne(int size) {
  return size < 1 ? 1.0f : static_cast<float>(size);
}

}  // namespace

void InputTranslator::SetGeometry(int windowWidth, int windowHeight, int pixelWidth,
                                  int pixelHeight) {
  windowWidth_ = AtLeastOne(windowWidth);
  windowHeight_ = AtLeastOne(windowHeight);
  pixelWidth_ = AtLeastOne(pixelWidth);
  pixelHeight_ = AtLeastOne(pixelHeight);
}

// With an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 1100): x doubles, and y
// doubles to 100 and is then counted from the bottom.
Vec2 InputTranslator::WindowToScreen(float x, float y) const {
  return {x * pixelWidth_ / windowWidth_, pixelHeight_ - y * pixelHeight_ / windowHeight_};
}

Vec2 InputTranslator::ScreenToWindow(Vec2 screen) const {
  return {screen.x * windowWidth_ / pixelWidth_,
          (pixelHeight_ - screen.y) * windowHeight_ / pixelHeight_};
}

// SDL gives finger positions as fractions of the window with y down, so the window size plays no
// part here.
Vec2 InputTranslator::FingerToScreen(float x, float y) const {
  return {x * pixelWidth_, (1.0f - y) * pixelHeight_};
}

bool InputTranslator::IsPrimary(SDL_TouchID touch, SDL_FingerID finger) const {
  return hasPrimaryFinger_ && primary_.touch == touch && primary_.finger == finger;
}

void InputTranslator::HandleKey(SDL_Keycode code, bool down) {
  const std::optional<Key> key = GameKey(code);
  if (!key) return;
  const auto i = static_cast<std::size_t>(*key);
  if (down) {
    keyDown_[i] = true;
    keyHeld_[i] = true;
    // A new press cancels a pending release, so down, up, down within one frame leaves the key
    // held.
    releaseAfterFrame_[i] = false;
  } else if (keyDown_[i]) {
    // The press has not been in a snapshot yet; clearing keyHeld_ now would hide a quick tap, so
    // NextFrame drops it afterwards.
    releaseAfterFrame_[i] = true;
  } else {
    keyHeld_[i] = false;
  }
}

void InputTranslator::ReleaseKeys() {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    if (keyDown_[i]) {
      releaseAfterFrame_[i] = true;
    } else {
      keyHeld_[i] = false;
    }
  }
}

void InputTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      const Uint8 button = event.button.button;
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) break;
      // A second button pressed during a stroke is ignored, and since mouseButton_ keeps the first
      // one, its release is ignored too.
      if (hasPrimaryFinger_ || mouseButton_ != 0 || edges_.HeldAfterQueue()) break;
      mouseButton_ = button;
      edges_.Press(
          WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
          button == SDL_BUTTON_RIGHT);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != mouseButton_) break;
      mouseButton_ = 0;
      edges_.Release(
          WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || hasPrimaryFinger_) break;
      edges_.Move(
          WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN: {
      const SDL_TouchFingerEvent& t = event.tfinger;
      // Fingers past kMaxFingers are not recorded and so not counted, though one can still become
      // the primary.
      if (fingerCount_ < kMaxFingers) fingers_[fingerCount_++] = {t.touchId, t.fingerId};
      // The stroke is taken only on a finger's way down: when the primary lifts, a finger already
      // resting does not inherit it.
      if (!hasPrimaryFinger_ && mouseButton_ == 0 && !edges_.HeldAfterQueue()) {
        hasPrimaryFinger_ = true;
        primary_ = {t.touchId, t.fingerId};
        edges_.Press(FingerToScreen(t.x, t.y));
      }
      break;
    }
    case SDL_FINGERMOTION:
      if (IsPrimary(event.tfinger.touchId, event.tfinger.fingerId)) {
        edges_.Move(FingerToScreen(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& t = event.tfinger;
      const auto end = fingers_.begin() + static_cast<std::ptrdiff_t>(fingerCount_);
      const auto found = std::find_if(fingers_.begin(), end, [&t](const Finger& f) {
        return f.touch == t.touchId && f.finger == t.fingerId;
      });
      if (found != end) {
        // Closes the gap so the first fingerCount_ entries stay the fingers that are down.
        std::copy(found + 1, end, found);
        --fingerCount_;
        // A finger that lands and lifts within one frame thus still gives a touch count of 0 + 1 =
        // 1.
        ++liftedThisFrame_;
      }
      if (IsPrimary(t.touchId, t.fingerId)) {
        hasPrimaryFinger_ = false;
        edges_.Release(FingerToScreen(t.x, t.y));
      }
      break;
    }
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) HandleKey(event.key.keysym.sym, true);
      break;
    case SDL_KEYUP:
      HandleKey(event.key.keysym.sym, false);
      break;
    default:
      break;
  }
}

InputSnapshot InputTranslator::NextFrame(float deltaTime) {
  InputSnapshot snapshot;
  edges_.NextFrame(snapshot);
  snapshot.touchCount = static_cast<int>(fingerCount_) + liftedThisFrame_;
  liftedThisFrame_ = 0;
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    // Both flags are copied before they are cleared, so a key tapped within the frame shows as
    // down and held once.
    snapshot.keysDown[i] = keyDown_[i];
    snapshot.keysHeld[i] = keyHeld_[i];
    keyDown_[i] = false;
    if (releaseAfterFrame_[i]) {
      keyHeld_[i] = false;
      releaseAfterFrame_[i] = false;
    }
  }
  snapshot.deltaTime = deltaTime;
  return snapshot;
}

}  // namespace platform::sdl
