/*
 * Implements one node of the scene tree: its transform, its links to parent and children, and the
 * parts attached to it. World position and scale are not stored but worked out through the parent
 * links on each call, so moving a parent moves everything below it at once. Waking behaviours,
 * sequences and destruction are passed on to the engine.
 */
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

SceneObject::SceneObject(platform::Engine& engine, std::string name, std::uint64_t sceneOrder)
    : engine_(&engine), name_(std::move(name)), sceneOrder_(sceneOrder), animator_(*this) {}

SceneObject::~SceneObject() = default;

// One inactive or destroyed ancestor is enough to make the object inactive, whatever its own flag
// says.
bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
  }
  return true;
}

// A canvas ignores its own transform: it sits on the camera and scales canvas units to world
// units, so everything below it follows the screen.
Vec3 SceneObject::Position() const {
  if (canvas_) {
    Vec3 cam = engine_->MainCamera().Position();
    return {cam.x, cam.y, 0.0f};
  }
  if (!parent_) return localPosition_;
  // The parent's scale stretches the local offset, but the object's own scale plays no part. With
  // the parent at x 10 and scale 2, a local x of 3 gives 16.
  return parent_->Position() + Scale(parent_->WorldScale(), localPosition_);
}

Vec3 SceneObject::WorldScale() const {
  if (canvas_) {
    // The orthographic size is half the visible height. With size 5 and a reference height of 100,
    // one canvas unit is 2 * 5 / 100 = 0.1 world units.
    float unit = 2.0f * engine_->MainCamera().OrthographicSize() / canvas_->ReferenceHeight();
    return {unit, unit, 1.0f};
  }
  if (!parent_) return localScale_;
  return Scale(parent_->WorldScale(), localScale_);
}

namespace {
// Local coordinate of a world coordinate under a parent; a zero parent scale cannot be
// inverted, so the old local value stays.
float ToLocal(float world, float parentPos, float parentScale, float old) {
  if (parentScale == 0.0f) return old;
  return (world - parentPos) / parentScale;
}
}  // namespace

// The inverse of Position for an object with no canvas. On a canvas only the stored local value
// changes, since Position keeps reporting the camera's place.
void SceneObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  Vec3 pp = parent_->Position();
  Vec3 ps = parent_->WorldScale();
  localPosition_ = {ToLocal(world.x, pp.x, ps.x, localPosition_.x),
                    ToLocal(world.y, pp.y, ps.y, localPosition_.y),
                    ToLocal(world.z, pp.z, ps.z, localPosition_.z)};
}

bool SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return true;
  // Walking up from the new parent and meeting this object means the move would close a loop, and
  // the parent walks in this class would then never end.
  for (SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) return false;
  }
  if (parent && parent->engine_ != engine_) return false;
  // Both must be read before the links change, because they are computed through `parent_`.
  Vec3 worldPos = Position();
  Vec3 worldScale = WorldScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Without `keepWorld` the local values stay, so the object takes its place relative to the new
  // parent. With it, a world scale of 3 under a parent scale of 2 becomes a local 1.5; an axis
  // where the parent's scale is 0 keeps its old local value.
  if (keepWorld) {
    SetPosition(worldPos);
    if (!parent_) {
      localScale_ = worldScale;
    } else {
      Vec3 ps = parent_->WorldScale();
      localScale_ = {ps.x != 0.0f ? worldScale.x / ps.x : localScale_.x,
                     ps.y != 0.0f ? worldScale.y / ps.y : localScale_.y,
                     ps.z != 0.0f ? worldScale.z / ps.z : localScale_.z};
    }
  }
  return true;
}

SceneObject* SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Each round takes one name off the path and searches only direct children; the first one not
// destroyed wins. An empty path gives null, and so does any part that is not found.
SceneObject* SceneObject::FindChild(std::string_view nameOrPath) const {
  const SceneObject* current = this;
  while (!nameOrPath.empty()) {
    std::size_t slash = nameOrPath.find('/');
    std::string_view part = nameOrPath.substr(0, slash);
    nameOrPath =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const SceneObject* child : current->children_) {
      if (!child->destroyed_ && child->name_ == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

// A second call returns the existing part with its settings intact. The other single parts below
// work the same way.
SpriteRenderer& SceneObject::AddSprite() {
  if (!sprite_) sprite_ = std::make_unique<SpriteRenderer>(*this);
  return *sprite_;
}
TextRenderer& SceneObject::AddText() {
  if (!text_) text_ = std::make_unique<TextRenderer>(*this);
  return *text_;
}
MeshRenderer& SceneObject::AddMesh() {
  if (!mesh_) mesh_ = std::make_unique<MeshRenderer>(*this);
  return *mesh_;
}
BoxCollider& SceneObject::AddCollider() {
  if (!collider_) collider_ = std::make_unique<BoxCollider>(*this);
  return *collider_;
}
Canvas& SceneObject::AddCanvas() {
  if (!canvas_) canvas_ = std::make_unique<Canvas>(*this);
  return *canvas_;
}
UiButton& SceneObject::AddButton() {
  if (!button_) button_ = std::make_unique<UiButton>(*this);
  return *button_;
}

OutlineEffect& SceneObject::AddOutline() {
  if (!outline_) outline_ = std::make_unique<OutlineEffect>(*this);
  return *outline_;
}

SoundSource* SceneObject::GetSoundSource(int index) const {
  if (index < 0 || index >= SoundSourceCount()) return nullptr;
  return sounds_[static_cast<std::size_t>(index)].get();
}

// Adds a new source on every call. The sources are allocated separately, so earlier references
// survive when the list grows.
SoundSource& SceneObject::AddSoundSource() {
  sounds_.push_back(std::make_unique<SoundSource>(*this));
  return *sounds_.back();
}

Behaviour& SceneObject::AddBehaviour(std::unique_ptr<Behaviour> behaviour,
                                     std::string_view typeName) {
  // The owner and type name are set before the behaviour can be woken below. An empty `typeName`
  // keeps the name it already has.
  behaviour->object_ = this;
  if (!typeName.empty()) behaviour->typeName_.assign(typeName);
  behaviours_.push_back(std::move(behaviour));
  Behaviour& added = *behaviours_.back();
  // While a scene or template is being built, Awake waits until the whole tree exists.
  if (!engine_->Building()) engine_->AwakeBehaviour(added);
  return added;
}

// With several behaviours of one type, the first added is returned.
Behaviour* SceneObject::GetBehaviour(std::string_view typeName) const {
  for (const auto& b : behaviours_) {
    if (b->typeName_ == typeName) return b.get();
  }
  return nullptr;
}

// Nothing is stored in the object: the engine is told whose sequence it is, and the stop calls
// below pass the same object.
Sequence& SceneObject::StartSequence() {
  return engine_->StartSequence(*this);
}

void SceneObject::StopSequence(Sequence::Id id) {
  engine_->StopSequences(*this, id, false);
}

void SceneObject::StopAllSequences() {
  engine_->StopSequences(*this, 0, true);
}

void SceneObject::Destroy() {
  engine_->Destroy(this);
}

}  // namespace platform
