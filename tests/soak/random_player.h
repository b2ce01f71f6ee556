#pragma once

// A seeded random player over the running game: taps and drags weighted towards what can be
// pressed (objects with an enabled collider) and towards board cells, taps anywhere, Escape,
// Ctrl+Z, orientation and screen-shape changes, and idle frames in between.

#include <cstdint>
#include <random>

namespace platform {
class Engine;
}
namespace platform::headless {
class HeadlessBackend;
}

namespace soak {

class RandomPlayer {
 public:
  RandomPlayer(platform::Engine& engine, platform::headless::HeadlessBackend& backend,
               std::uint64_t seed);
  // One action and the frames it takes; returns how many frames ran.
  int Step();
  // Frames with no input, for the steady-frame checks.
  void Idle(int frames);

 private:
  int TapSomethingPressable();
  int TouchTheBoard();
  int TapAnywhere();
  int ChangeScreen();
  int Tap(float x, float y, int holdFrames);

  platform::Engine& engine_;
  platform::headless::HeadlessBackend& backend_;
  std::mt19937_64 random_;
};

}  // namespace soak
