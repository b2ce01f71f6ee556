#pragma once

#include <array>

#include "platform/geometry.h"

namespace platform {
class SceneObject;
}

namespace board {

// An outlined text (a text with its outline copies as children) scaled by sizing its glyphs
// rather than its object: the text stays at object scale 1, so a renderer that lays text out
// from the line height alone still draws it at the intended size.
class ScaledLabel {
 public:
  // Remembers the label's text sizes and the copies' offsets as its scale-1 look.
  void Bind(platform::SceneObject* label);
  bool Bound() const { return label_ != nullptr; }
  void SetScale(float scale);
  float Scale() const { return scale_; }

 private:
  static constexpr int kMaxCopies = 8;
  platform::SceneObject* label_ = nullptr;
  float baseSize_ = 1.0f;
  int copies_ = 0;
  std::array<platform::SceneObject*, kMaxCopies> copy_{};
  std::array<float, kMaxCopies> copySize_{};
  std::array<platform::Vec3, kMaxCopies> copyOffset_{};
  // Pictures under the label (a glow behind it) scale with it by their object scale.
  int pictures_ = 0;
  std::array<platform::SceneObject*, kMaxCopies> picture_{};
  std::array<platform::Vec3, kMaxCopies> pictureScale_{};
  float scale_ = 1.0f;
};

}  // namespace board
