#pragma once

#include "platform/color.h"

namespace tutorial {

// The two instruction lines appear one after the other. Each waits out its delay, then moves
// a fixed share of the way to opaque every frame (the text to black, its outline copy to
// white), so at a higher frame rate it is there sooner.
class TextFade {
 public:
  static constexpr float kShare = 0.08f;

  struct Look {
    platform::Color text{0.0f, 0.0f, 0.0f, 0.0f};
    platform::Color outline{0.0f, 0.0f, 0.0f, 0.0f};
  };

  float Text1Delay = 0.5f;
  float Text2Delay = 1.0f;
  Look First;
  Look Second;

  // One frame of `seconds`.
  void Advance(float seconds);

 private:
  static void Step(Look& look);
};

}  // namespace tutorial
