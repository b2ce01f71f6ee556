/*
 * Computes world geometry and drawing order for the parts of a scene object, and records their
 * sounds and triggers. Sprite and mesh quads share one corner routine and derive their bounds from
 * its result, while a collider computes its box directly. Sounds and triggers go into the engine's
 * queue and log, stamped with the owner's path and the current frame.
 */
#include "platform/parts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform {

namespace {

// Corners of a box of `size` (world units at scale 1) with its origin at `pivot` (fractions),
// placed at the object's world position and scaled by its world scale.
void BoxCorners(const SceneObject& object, Vec2 size, Vec2 pivot, Vec2 (&corners)[4]) {
  Vec3 p = object.Position();
  Vec3 s = object.WorldScale();
  // Size 2, pivot 0.5 and scale 3 at x = 10 give x0 = 7 and x1 = 13; scale -3 gives 13 and 7,
  // which mirrors the quad.
  float x0 = p.x - pivot.x * size.x * s.x;
  float y0 = p.y - pivot.y * size.y * s.y;
  float x1 = x0 + size.x * s.x;
  float y1 = y0 + size.y * s.y;
  corners[0] = {x0, y0};
  corners[1] = {x1, y0};
  corners[2] = {x1, y1};
  corners[3] = {x0, y1};
}

Bounds CornersToBounds(const Vec2 (&c)[4], float z) {
  // Corners 0 and 2 are opposite, so they span the box; min and max keep its size from going
  // negative when a negative scale swaps them.
  float minX = std::min(c[0].x, c[2].x);
  float maxX = std::max(c[0].x, c[2].x);
  float minY = std::min(c[0].y, c[2].y);
  float maxY = std::max(c[0].y, c[2].y);
  return {{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, z}, {maxX - minX, maxY - minY, 0.0f}};
}

int MaxRendererOrder(const SceneObject& object, bool& found) {
  int best = 0;
  auto consider = [&](int order) {
    // The first order seen replaces the initial 0 even when lower, so a lone renderer at -5 yields
    // -5.
    if (!found || order > best) best = order;
    found = true;
  };
  if (auto* s = object.GetSprite()) consider(s->Order());
  if (auto* t = object.GetText()) consider(t->Order());
  if (auto* m = object.GetMesh()) consider(m->Order());
  for (const SceneObject* child : object.Children()) {
    bool childFound = false;
    int childBest = MaxRendererOrder(*child, childFound);
    // A subtree without renderers returns 0, which must not outrank a real negative order.
    if (childFound) consider(childBest);
  }
  return best;
}

}  // namespace

void SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
  Vec2 size = sprite_ ? sprite_->SizeInUnits() : Vec2{};
  Vec2 pivot = sprite_ ? sprite_->pivot : Vec2{0.5f, 0.5f};
  BoxCorners(*owner_, size, pivot, corners);
}

Bounds SpriteRenderer::WorldBounds() const {
  Vec2 c[4];
  WorldCorners(c);
  return CornersToBounds(c, owner_->Position().z);
}

void MeshRenderer::SetColor(std::string_view property, const platform::Color& color) {
  if (property == kColorProperty) color_ = color;
}

platform::Color MeshRenderer::GetColor(std::string_view property) const {
  if (property == kColorProperty) return color_;
  return platform::Color::White();
}

void MeshRenderer::WorldCorners(Vec2 (&corners)[4]) const {
  BoxCorners(*owner_, size_, pivot_, corners);
}

Bounds MeshRenderer::WorldBounds() const {
  Vec2 c[4];
  WorldCorners(c);
  return CornersToBounds(c, owner_->Position().z);
}

int BoxCollider::EffectiveOrder() const {
  if (hasOrder_) return order_;
  bool found = false;
  return MaxRendererOrder(*owner_, found);
}

Bounds BoxCollider::WorldBounds() const {
  Vec3 p = owner_->Position();
  Vec3 s = owner_->WorldScale();
  // The offset keeps the sign of the scale, so mirroring the object moves the box to the other
  // side, while its extent stays positive.
  return {{p.x + offset_.x * s.x, p.y + offset_.y * s.y, p.z},
          {std::fabs(size_.x * s.x), std::fabs(size_.y * s.y), 0.0f}};
}

bool BoxCollider::ContainsPoint(Vec2 world) const {
  return WorldBounds().Contains2D(world);
}

void SoundSource::Play() {
  if (!clip_) return;
  Engine& engine = owner_->Engine();
  playStartedAt_ = engine.Time();
  engine.Sounds().Push({clip_, owner_->Path(), volume_, engine.FrameCount()});
}

bool SoundSource::IsPlaying() const {
  // A negative start time means Play() has not yet started a clip.
  if (!clip_ || playStartedAt_ < 0.0) return false;
  return owner_->Engine().Time() < playStartedAt_ + static_cast<double>(clip_->Length());
}

void Animator::SetTrigger(std::string_view trigger) {
  Engine& engine = owner_->Engine();
  engine.Animations().Record({owner_->Path(), std::string(trigger), engine.FrameCount()});
}

}  // namespace platform
