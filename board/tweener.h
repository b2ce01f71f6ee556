#pragma once

#include <string>

namespace board {

// An easing curve: (elapsed t, start b, change c, duration d) -> value.
using TweeningFunction = float (*)(float t, float b, float c, float d);

namespace Exponential {
float EaseIn(float t, float b, float c, float d);
float EaseOut(float t, float b, float c, float d);
}  // namespace Exponential

// A time-based float interpolator. Tiles own four of these for their whole life and reset them
// for each animation, so animating never allocates.
class Tweener {
 public:
  Tweener() = default;
  Tweener(float from, float to, float durationSeconds, TweeningFunction function);

  float Position() const { return _position; }
  bool Running() const { return _running; }
  float Elapsed() const { return _elapsed; }
  float Duration() const { return _duration; }

  void Update(float deltaSeconds);
  void Start() { _running = true; }
  void Stop() { _running = false; }
  void Reset(float from, float to);
  void Reverse();
  // "Exponential.EaseOut. Tween 0 -> 1 in 0.1s. Elapsed 0.05s" (allocates; for logs only).
  std::string ToString() const;

  bool Done = false;

 private:
  float _position = 0.0f;
  float _from = 0.0f;
  float _change = 0.0f;
  float _duration = 0.0f;
  float _elapsed = 0.0f;
  bool _running = true;
  TweeningFunction _tweeningFunction = nullptr;
};

}  // namespace board
