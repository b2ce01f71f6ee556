#pragma once

namespace browsing {

// The frame of a level with a saved board runs through every hue about every 2.5 seconds.
// Past a full turn the hue starts again at 0 rather than wrapping the remainder, so the
// cycle always restarts from red.
inline constexpr float kFrameHuePerSecond = 0.4f;

inline float NextFrameHue(float hue, float seconds) {
  hue += seconds * kFrameHuePerSecond;
  return hue > 1.0f ? 0.0f : hue;
}

}  // namespace browsing
