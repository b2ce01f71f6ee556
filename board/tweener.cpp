/*
 * Steps a float from a start to an end value along an easing curve. Update evaluates the curve
 * while the tweener runs, and Reset rewinds it for reuse without touching the running flag.
 */
#include "board/tweener.h"

#include <cmath>
#include <cstdio>

namespace board {

namespace Exponential {

float EaseIn(float t, float b, float c, float d) {
  // The power is 1/1024 here, not zero, so the exact start value needs its own case.
  if (t == 0.0f) return b;
  return static_cast<float>(
      static_cast<double>(c) * std::pow(2.0, 10.0 * (static_cast<double>(t) / d - 1.0)) + b);
}

float EaseOut(float t, float b, float c, float d) {
  // Likewise the formula would end at about 0.999 of the change.
  if (t == d) return b + c;
  return static_cast<float>(
      static_cast<double>(c) * (1.0 - std::pow(2.0, -10.0 * static_cast<double>(t) / d)) + b);
}

}  // namespace Exponential

Tweener::Tweener(float from, float to, float durationSeconds, TweeningFunction function)
    : _position(from),
      _from(from),
      _change(to - from),
      _duration(durationSeconds),
      _tweeningFunction(function) {}

// For 0 to 1 in 0.1s with EaseOut and steps of 0.04s, the positions are 0, then 0.9375, then 1.
void Tweener::Update(float deltaSeconds) {
  if (!_running || _elapsed == _duration) return;
  // The value is taken before this frame's advance, so the first frame shows the start value.
  if (_tweeningFunction != nullptr) {
    _position = _tweeningFunction(_elapsed, _from, _change, _duration);
  }
  _elapsed += deltaSeconds;
  if (_elapsed >= _duration) {
    // Clamping to exactly the duration is what lets the equality test at the top end further
    // updates.
    _elapsed = _duration;
    Done = true;
    _position = _from + _change;
  }
}

void Tweener::Reset(float from, float to) {
  _position = from;
  _from = from;
  _change = to - from;
  _elapsed = 0.0f;
  Done = false;
}

void Tweener::Reverse() {
  _elapsed = 0.0f;
  // This reduces to the old start minus the position, so the tween heads back: at 0.6 on the way
  // from 0 to 1, the change becomes -0.6 and the end 0.
  _change = (_from + _change - _position) - _change;
  _from = _position;
}

std::string Tweener::ToString() const {
  const char* name = "Unknown";
  if (_tweeningFunction == &Exponential::EaseIn) name = "EaseIn";
  if (_tweeningFunction == &Exponential::EaseOut) name = "EaseOut";
  const char* family =
      _tweeningFunction != nullptr && std::string(name) != "Unknown" ? "Exponential" : "Unknown";
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%s.%s. Tween %g -> %g in %gs. Elapsed %.2fs", family, name,
                static_cast<double>(_from), static_cast<double>(_from + _change),
                static_cast<double>(_duration), static_cast<double>(_elapsed));
  // "{5:##0.##}" drops trailing zeros after the point.
  std::string text(buffer);
  // The last point belongs to the elapsed time, which is printed with two decimals: "0.50s"
  // becomes "0.5s" and "2.00s" becomes "2s".
  const std::size_t dot = text.rfind('.');
  if (dot != std::string::npos && dot + 1 < text.size() - 1) {
    std::size_t end = text.size() - 1;  // before the final 's'
    std::size_t last = end;
    while (last > dot + 1 && text[last - 1] == '0') --last;
    if (last == dot + 1) --last;  // no decimals left: drop the point
    text.erase(last, end - last);
  }
  return text;
}

}  // namespace board
