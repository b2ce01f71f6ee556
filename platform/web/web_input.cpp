/*
 * Collects page events between frames and hands them over as one snapshot. Touch and mouse
 * handlers decide which pointer owns the stroke and pass its presses, moves and releases to
 * edges_, while keys are tracked in three arrays. NextFrame() reads all of this and then clears
 * what belongs to a single frame, so it should be called once per frame.
 */
#include "platform/web/web_input.h"

#include <algorithm>

namespace platform::web {

void WebInput::SetScale(float devicePixelRatio, float canvasPixelHeight) {
  ratio_ = devicePixelRatio > 0.0f ? devicePixelRatio : 1.0f;
  height_ = std::max(canvasPixelHeight, 1.0f);
}

Vec2 WebInput::ToScreen(float x, float y) const {
  // With ratio 2 and height 1200, the CSS point (100, 50) becomes (200, 1100).
  return {x * ratio_, height_ - y * ratio_};
}

bool WebInput::RemoveTouch(int id) {
  for (std::size_t i = 0; i < touchCount_; ++i) {
    if (touches_[i] == id) {
      // The last id fills the gap, so order is not kept: removing 7 from 7, 8, 9 leaves 9, 8.
      touches_[i] = touches_[--touchCount_];
      return true;
    }
  }
  return false;
}

void WebInput::TouchStart(int id, float x, float y) {
  if (touchCount_ < kMaxTouches) touches_[touchCount_++] = id;
  // Only a finger on an otherwise empty screen starts a stroke.
  if (!hasPrimary_ && touchCount_ == 1 && !mouseHeld_ && !edges_.HeldAfterQueue()) {
    hasPrimary_ = true;
    primary_ = id;
    edges_.Press(ToScreen(x, y));
  }
}

void WebInput::TouchMove(int id, float x, float y) {
  if (hasPrimary_ && id == primary_) edges_.Move(ToScreen(x, y));
}

void WebInput::TouchEnd(int id, float x, float y) {
  // Lifted fingers still count for this frame, so a tap that starts and ends between two frames
  // reports one touch, not zero.
  if (RemoveTouch(id)) ++liftedThisFrame_;
  if (hasPrimary_ && id == primary_) {
    hasPrimary_ = false;
    edges_.Release(ToScreen(x, y));
  }
}

void WebInput::MouseDown(float x, float y, bool secondary) {
  if (hasPrimary_ || touchCount_ > 0 || mouseHeld_ || edges_.HeldAfterQueue()) return;
  mouseHeld_ = true;
  mouseSecondary_ = secondary;
  edges_.Press(ToScreen(x, y), secondary);
}

void WebInput::MouseMove(float x, float y) {
  if (mouseHeld_) edges_.Move(ToScreen(x, y));
}

void WebInput::MouseUp(float x, float y, bool secondary) {
  // Only the button that started the stroke ends it.
  if (!mouseHeld_ || secondary != mouseSecondary_) return;
  mouseHeld_ = false;
  edges_.Release(ToScreen(x, y));
}

void WebInput::KeyDown(Key key) {
  const auto k = static_cast<std::size_t>(key);
  // Repeated key-down events for a held key don't count as new presses.
  if (!keyHeld_[k]) keyDown_[k] = true;
  keyHeld_[k] = true;
  // Cancels a pending release, so down, up, down within one frame leaves the key held.
  releaseAfterFrame_[k] = false;
}

void WebInput::KeyUp(Key key) {
  const auto k = static_cast<std::size_t>(key);
  // A key that went down and up within one frame is still seen held in that frame.
  if (keyDown_[k]) {
    releaseAfterFrame_[k] = true;
  } else {
    keyHeld_[k] = false;
  }
}

void WebInput::ReleaseAll() {
  // Going through KeyUp lets a key pressed since the last frame still appear in the next snapshot.
  for (std::size_t k = 0; k < kKeyCount; ++k) KeyUp(static_cast<Key>(k));
  if (hasPrimary_ || mouseHeld_) edges_.ReleaseHere();
  hasPrimary_ = false;
  mouseHeld_ = false;
  touchCount_ = 0;
}

InputSnapshot WebInput::NextFrame(float deltaTime) {
  InputSnapshot s;
  s.deltaTime = deltaTime;
  edges_.NextFrame(s);
  s.touchCount = static_cast<int>(touchCount_) + liftedThisFrame_;
  liftedThisFrame_ = 0;
  // The arrays are copied before the loop clears the presses and carries out the releases KeyUp
  // put off.
  s.keysDown = keyDown_;
  s.keysHeld = keyHeld_;
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    keyDown_[k] = false;
    if (releaseAfterFrame_[k]) {
      keyHeld_[k] = false;
      releaseAfterFrame_[k] = false;
    }
  }
  return s;
}

}  // namespace platform::web
