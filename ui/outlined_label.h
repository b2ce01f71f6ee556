#pragma once

#include <array>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {
class SceneObject;
class TextRenderer;
}  // namespace platform

namespace ui {

// An outlined text: a text object (usually the child "Text") with six copies of it, children
// named "Border1".."Border6", offset around it and drawn one order step behind, so the text
// reads with an outline. Whoever changes the text changes all seven through this helper.
//
// It can also size the label by its glyphs rather than its object scale: the text stays at
// object scale 1, so a renderer that lays text out from the line height alone still draws it at
// the intended size; the copies' offsets and any pictures under the label (a glow) follow.
class OutlinedLabel {
 public:
  static constexpr int kCopies = 6;

  OutlinedLabel() = default;
  explicit OutlinedLabel(platform::SceneObject* text) { Bind(text); }

  // `text` is the object with the text part; its copies are found by name.
  void Bind(platform::SceneObject* text);
  bool Bound() const { return text_ != nullptr; }
  platform::SceneObject* Object() const { return text_; }
  int CopyCount() const { return copies_; }

  // Gives the copies the text's text, font, size and alignment (a template writes its text
  // once, on "Text"; this fills the six copies at creation).
  void CopyTextToOutline();
  void SetText(std::string_view text);
  std::string_view Text() const;
  void SetOrders(int text, int outline);
  void SetColors(const platform::Color& text, const platform::Color& outline);
  // The six copies only; the text keeps its colour.
  void SetOutlineColor(const platform::Color& outline);
  void SetVisible(bool visible);
  // How far the outline copies reach above or below the text, in the label's local units.
  float OutlineReach() const;

  // Glyph sizing: remembers the current look as scale 1, then scales it.
  void BindScale();
  void SetScale(float scale);
  float Scale() const { return scale_; }

 private:
  platform::TextRenderer* MainText() const;

  platform::SceneObject* text_ = nullptr;
  int copies_ = 0;
  std::array<platform::SceneObject*, kCopies> copy_{};
  // Scale-1 look.
  bool scaleBound_ = false;
  float baseSize_ = 1.0f;
  std::array<float, kCopies> copySize_{};
  std::array<platform::Vec3, kCopies> copyOffset_{};
  static constexpr int kMaxPictures = 4;
  int pictures_ = 0;
  std::array<platform::SceneObject*, kMaxPictures> picture_{};
  std::array<platform::Vec3, kMaxPictures> pictureScale_{};
  float scale_ = 1.0f;
};

}  // namespace ui
