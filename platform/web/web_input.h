#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/pointer_edges.h"

namespace platform::web {

// Turns the page's touch, mouse and key events into the engine's per-frame input snapshot.
// Positions arrive in CSS pixels from the canvas's top-left corner and are turned into
// drawing-buffer pixels (times the device pixel ratio, origin bottom-left).
//
// The primary pointer is the first finger that touched an empty screen; other fingers only
// count in the touch count, and a second finger never takes over a stroke. Without touches
// the left mouse button is the pointer, and the right one makes a crossing stroke (the
// browser's mouse events made up from touches, and its context menu, are kept away by the
// page). Presses and releases go through the shared PointerEdges, so the quickest tap is
// seen held for a frame as on the desktop. Never allocates.
class WebInput {
 public:
  void SetScale(float devicePixelRatio, float canvasPixelHeight);

  // `id` is the touch's identifier; the position is in CSS pixels.
  void TouchStart(int id, float x, float y);
  void TouchMove(int id, float x, float y);
  // A cancelled touch (the browser took the gesture) ends like a lift.
  void TouchEnd(int id, float x, float y);
  // `secondary`: the right mouse button.
  void MouseDown(float x, float y, bool secondary = false);
  void MouseMove(float x, float y);
  void MouseUp(float x, float y, bool secondary = false);
  void KeyDown(Key key);
  void KeyUp(Key key);
  // The page lost focus or went to the background: nothing stays held.
  void ReleaseAll();

  InputSnapshot NextFrame(float deltaTime);

 private:
  static constexpr std::size_t kMaxTouches = 16;

  Vec2 ToScreen(float x, float y) const;
  bool RemoveTouch(int id);

  float ratio_ = 1.0f;
  float height_ = 1.0f;

  PointerEdges edges_;

  bool mouseHeld_ = false;
  bool mouseSecondary_ = false;  // which button the held mouse stroke is
  bool hasPrimary_ = false;
  int primary_ = 0;
  std::array<int, kMaxTouches> touches_{};
  std::size_t touchCount_ = 0;
  int liftedThisFrame_ = 0;

  std::array<bool, kKeyCount> keyDown_{};
  std::array<bool, kKeyCount> keyHeld_{};
  std::array<bool, kKeyCount> releaseAfterFrame_{};
};

}  // namespace platform::web
