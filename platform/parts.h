#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/picture.h"
#include "platform/sound_clip.h"
#include "platform/sprite.h"

namespace platform {

class SceneObject;

// The parts an object can carry. Each object holds at most one of each kind, except sound
// sources (any number). Parts are owned by their object and live as long as it.

// Draws a sprite at the object's position, scaled by its world scale, tinted by `Color()`.
class SpriteRenderer {
 public:
  explicit SpriteRenderer(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  const platform::Color& Color() const { return color_; }
  void SetColor(const platform::Color& color) { color_ = color; }

  // A hidden sprite is not drawn but keeps its bounds.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Higher draws on top.
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  // World-space bounds of the sprite quad; a sprite-less renderer has zero size at the
  // object's position.
  Bounds WorldBounds() const;
  // The four world corners: bottom-left, bottom-right, top-right, top-left.
  void WorldCorners(Vec2 (&corners)[4]) const;

 private:
  SceneObject* owner_;
  std::shared_ptr<const Sprite> sprite_;
  platform::Color color_ = platform::Color::White();
  bool visible_ = true;
  int order_ = 0;
};

enum class TextAlignment { Left, Center, Right };

// A run of text. `Size()` is the height of one line in world units at scale 1; the anchor is
// the object's position: the left end, centre or right end of each line by the alignment, and
// the vertical middle of the whole block. Glyph layout is the text service's job.
class TextRenderer {
 public:
  explicit TextRenderer(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  const std::string& Text() const { return text_; }
  // Assigning the same text again costs no allocation.
  void SetText(std::string_view text) {
    if (text_ != text) text_.assign(text);
  }

  const platform::Color& Color() const { return color_; }
  void SetColor(const platform::Color& color) { color_ = color; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  const std::string& Font() const { return font_; }
  void SetFont(std::string_view font) {
    if (font_ != font) font_.assign(font);
  }

  float Size() const { return size_; }
  void SetSize(float size) { size_ = size; }

  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

 private:
  SceneObject* owner_;
  std::string text_;
  platform::Color color_ = platform::Color::White();
  bool visible_ = true;
  int order_ = 0;
  std::string font_ = "default";
  float size_ = 1.0f;
  TextAlignment alignment_ = TextAlignment::Center;
};

// A textured quad with a material colour. The only colour property is "_Color"; other names
// are ignored (and read as white). `Size()` is in world units at scale 1, `Pivot()` a fraction
// of it as for sprites, `Uv()` the part of the texture shown (0..1; beyond 1 repeats when the
// texture wraps).
class MeshRenderer {
 public:
  static constexpr std::string_view kColorProperty = "_Color";

  explicit MeshRenderer(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  void SetColor(std::string_view property, const platform::Color& color);
  platform::Color GetColor(std::string_view property) const;
  const platform::Color& Color() const { return color_; }
  void SetColor(const platform::Color& color) { color_ = color; }

  const std::shared_ptr<Picture>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Picture> texture) { texture_ = std::move(texture); }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  const Rect& Uv() const { return uv_; }
  void SetUv(const Rect& uv) { uv_ = uv; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  Bounds WorldBounds() const;
  void WorldCorners(Vec2 (&corners)[4]) const;

 private:
  SceneObject* owner_;
  platform::Color color_ = platform::Color::White();
  std::shared_ptr<Picture> texture_;
  Vec2 size_{1.0f, 1.0f};
  Vec2 pivot_{0.5f, 0.5f};
  Rect uv_{0.0f, 0.0f, 1.0f, 1.0f};
  bool visible_ = true;
  int order_ = 0;
};

// A box for the 2D hit test, centred on the object's position plus `Offset()` (both scaled by
// the object's world scale). Its hit tag is the object's tag. Among overlapping colliders the
// one drawn on top wins: its drawing order is `Order()` when set, otherwise the highest drawing
// order of the renderers on its object and the object's descendants (0 when there are none).
class BoxCollider {
 public:
  explicit BoxCollider(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  bool HasOrder() const { return hasOrder_; }
  void SetOrder(int order) {
    order_ = order;
    hasOrder_ = true;
  }
  void ClearOrder() { hasOrder_ = false; }
  // The order the hit test ranks this collider by (see the class comment).
  int EffectiveOrder() const;

  Bounds WorldBounds() const;
  bool ContainsPoint(Vec2 world) const;

 private:
  SceneObject* owner_;
  Vec2 size_{1.0f, 1.0f};
  Vec2 offset_;
  bool enabled_ = true;
  bool hasOrder_ = false;
  int order_ = 0;
};

// Plays a clip: Play() records a sound event in the engine's sound queue, which the backend
// drains and mixes. Playing without a clip does nothing.
class SoundSource {
 public:
  explicit SoundSource(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  const std::shared_ptr<const SoundClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const SoundClip> clip) { clip_ = std::move(clip); }
  // Seconds; 0 without a clip.
  float ClipLength() const { return clip_ ? clip_->Length() : 0.0f; }

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }

  void Play();
  // True from Play() until the clip's length has passed in engine time.
  bool IsPlaying() const;

 private:
  SceneObject* owner_;
  std::shared_ptr<const SoundClip> clip_;
  float volume_ = 1.0f;
  double playStartedAt_ = -1.0;
};

// The object's animation controller. The engine does not animate: it records every trigger in
// its animation log (object, trigger name, frame) for tests and backends.
class Animator {
 public:
  explicit Animator(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }
  void SetTrigger(std::string_view trigger);

 private:
  SceneObject* owner_;
};

// Makes the object the root of a screen-space overlay: its subtree is drawn on top of the
// scene, in canvas units where the screen is `ReferenceHeight()` units tall with (0, 0) at the
// screen's centre (x spans ReferenceHeight() times the aspect ratio). The object's own position
// and scale are ignored.
class Canvas {
 public:
  explicit Canvas(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }
  float ReferenceHeight() const { return referenceHeight_; }
  void SetReferenceHeight(float height) { referenceHeight_ = height > 0.0f ? height : 100.0f; }

 private:
  SceneObject* owner_;
  float referenceHeight_ = 100.0f;
};

// A clickable rectangle of an overlay (an object below a Canvas). It is drawn as a fill of
// `Color()` inside an outline of `OutlineColor()` `OutlineWidth()` units wide, below the
// object's own sprite and text; a click is a press and a release both inside the rectangle
// while the button is active and interactable.
class UiButton {
 public:
  explicit UiButton(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }

  const platform::Color& Color() const { return color_; }
  void SetColor(const platform::Color& color) { color_ = color; }
  const platform::Color& OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(const platform::Color& color) { outlineColor_ = color; }
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float width) { outlineWidth_ = width; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // Replaces the click handler (set once at set-up, not per frame).
  void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // Runs the handler as a click would.
  void Click() {
    if (onClick_) onClick_();
  }

  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

 private:
  SceneObject* owner_;
  Vec2 size_{10.0f, 5.0f};
  platform::Color color_ = platform::Color::White();
  platform::Color outlineColor_ = platform::Color::Black();
  float outlineWidth_ = 0.0f;
  bool interactable_ = true;
  std::function<void()> onClick_;
  int order_ = 0;
};

// An outline effect on the object's sprite and text: each is drawn four more times beneath
// itself in `Color()`, shifted by (±x, ±y) of `Distance()` (in the object's local units, so
// canvas units below a canvas). The copies take the alpha of the outline colour times that of
// the part they outline.
class OutlineEffect {
 public:
  explicit OutlineEffect(SceneObject& owner) : owner_(&owner) {}

  SceneObject& Object() const { return *owner_; }

  const platform::Color& Color() const { return color_; }
  void SetColor(const platform::Color& color) { color_ = color; }
  Vec2 Distance() const { return distance_; }
  void SetDistance(Vec2 distance) { distance_ = distance; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  SceneObject* owner_;
  platform::Color color_ = platform::Color::Black();
  Vec2 distance_{1.0f, 1.0f};
  bool enabled_ = true;
};

}  // namespace platform
