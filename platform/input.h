#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"

namespace platform {

// The keys the game reads. Escape is also the device's back key.
enum class Key { Escape, LeftCtrl, RightCtrl, Z };
inline constexpr std::size_t kKeyCount = 4;

// Everything a frame knows about input, filled by the backend before RunFrame. The primary
// pointer is the first touch or the left mouse button; `pointerPosition` is in screen pixels
// (origin bottom-left, y up) and stays valid in the release frame.
struct InputSnapshot {
  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;  // is down this frame (also in the frame it went down)
  bool pointerUp = false;    // went up this frame
  // The stroke is made with the secondary (right) mouse button: set from the frame it went
  // down in to the frame it went up in. Never set for touches.
  bool pointerSecondary = false;
  Vec2 pointerPosition;
  int touchCount = 0;
  std::array<bool, kKeyCount> keysDown{};  // went down this frame
  std::array<bool, kKeyCount> keysHeld{};  // is down this frame
  float deltaTime = 1.0f / 60.0f;          // seconds since the previous frame

  bool KeyDown(Key key) const { return keysDown[static_cast<std::size_t>(key)]; }
  bool KeyHeld(Key key) const { return keysHeld[static_cast<std::size_t>(key)]; }
  void SetKeyDown(Key key, bool down = true) { keysDown[static_cast<std::size_t>(key)] = down; }
  void SetKeyHeld(Key key, bool held = true) { keysHeld[static_cast<std::size_t>(key)] = held; }
  // Ctrl held on either side.
  bool CtrlHeld() const { return KeyHeld(Key::LeftCtrl) || KeyHeld(Key::RightCtrl); }
};

}  // namespace platform
