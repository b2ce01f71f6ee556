#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/pointer_edges.h"

namespace platform::sdl {

// Turns SDL's events into the engine's per-frame input snapshot.
//
// The primary pointer is the first finger touching the screen, or else the left or right mouse
// button (a right-button stroke is marked secondary in the snapshot);
// SDL's mouse events made up from touches are ignored, so a touch is never seen twice. The
// touch count is the number of fingers down (a finger lifting this frame still counts in it).
// Positions are screen pixels of the drawable (high-DPI aware), origin bottom-left.
//
// The pointer's edges go through PointerEdges, so even the quickest click is seen pressed,
// then held, then released. Keys stay held for the frame they went down in. Handling events
// and making snapshots never allocates.
class InputTranslator {
 public:
  // The window's size in window coordinates (what mouse events use) and its drawable size in
  // pixels. Sizes below 1 count as 1.
  void SetGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  // Window coordinates (y down) to screen pixels (origin bottom-left), and back.
  Vec2 WindowToScreen(float x, float y) const;
  Vec2 ScreenToWindow(Vec2 screen) const;

  void Handle(const SDL_Event& event);
  // Lets go of every key, for when the window loses the keyboard (a Ctrl held while switching
  // windows never comes up here).
  void ReleaseKeys();

  // The input of the next frame, from the events handled since the last call.
  InputSnapshot NextFrame(float deltaTime);

 private:
  struct Finger {
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
  };

  static constexpr std::size_t kMaxFingers = 16;

  void HandleKey(SDL_Keycode key, bool down);
  bool IsPrimary(SDL_TouchID touch, SDL_FingerID finger) const;
  Vec2 FingerToScreen(float x, float y) const;

  float windowWidth_ = 1.0f;
  float windowHeight_ = 1.0f;
  float pixelWidth_ = 1.0f;
  float pixelHeight_ = 1.0f;

  PointerEdges edges_;

  Uint8 mouseButton_ = 0;  // the button of the mouse stroke, 0 when none is down
  bool hasPrimaryFinger_ = false;
  Finger primary_;
  std::array<Finger, kMaxFingers> fingers_{};
  std::size_t fingerCount_ = 0;
  int liftedThisFrame_ = 0;

  std::array<bool, kKeyCount> keyDown_{};
  std::array<bool, kKeyCount> keyHeld_{};
  std::array<bool, kKeyCount> releaseAfterFrame_{};
};

}  // namespace platform::sdl
