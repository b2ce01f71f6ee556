#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/behaviour.h"
#include "platform/geometry.h"
#include "platform/parts.h"
#include "platform/sequence.h"

namespace platform {

class Engine;

// One object of a scene: a name, a tag, an active flag, a transform (position and scale, no
// rotation) relative to its parent, children, optional parts and behaviours. Objects are owned
// by the engine's scene; hold them by pointer for as long as the scene runs, and never after
// Destroy().
class SceneObject {
 public:
  SceneObject(platform::Engine& engine, std::string name, std::uint64_t sceneOrder);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  platform::Engine& Engine() const { return *engine_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_.assign(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_.assign(tag); }

  // The object's own flag, and whether it and every ancestor are active. Inactive objects are
  // neither drawn, hit nor updated.
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active) { active_ = active; }

  // Transform. Local values are relative to the parent; world values include every ancestor
  // (world position = parent position + parent world scale * local position).
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }
  Vec3 WorldScale() const;

  // Marks the object as not moving, a hint backends may use to batch it. The engine keeps
  // honouring later changes.
  void MarkStatic(bool isStatic = true) { static_ = isStatic; }
  bool IsStatic() const { return static_; }

  // Hierarchy. SetParent(nullptr) makes it a root object. With keepWorld the world position and
  // scale stay as they are; otherwise the local values are kept. Parenting an object under
  // itself or one of its descendants is refused.
  SceneObject* Parent() const { return parent_; }
  bool SetParent(SceneObject* parent, bool keepWorld = true);
  const std::vector<SceneObject*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const;
  // A direct child by name, or a path of child names "A/B/C". Null when there is none.
  SceneObject* FindChild(std::string_view nameOrPath) const;
  // "Parent/Child" path from the root, for messages.
  std::string Path() const;

  // Parts: null when the object has none; Add* creates the part (or returns the existing one).
  SpriteRenderer* GetSprite() const { return sprite_.get(); }
  SpriteRenderer& AddSprite();
  TextRenderer* GetText() const { return text_.get(); }
  TextRenderer& AddText();
  MeshRenderer* GetMesh() const { return mesh_.get(); }
  MeshRenderer& AddMesh();
  BoxCollider* GetCollider() const { return collider_.get(); }
  BoxCollider& AddCollider();
  Canvas* GetCanvas() const { return canvas_.get(); }
  Canvas& AddCanvas();
  UiButton* GetButton() const { return button_.get(); }
  UiButton& AddButton();
  OutlineEffect* GetOutline() const { return outline_.get(); }
  OutlineEffect& AddOutline();
  // Always there.
  platform::Animator& GetAnimator() { return animator_; }
  // Shorthand for GetAnimator().SetTrigger(trigger).
  void SetTrigger(std::string_view trigger) { animator_.SetTrigger(trigger); }

  int SoundSourceCount() const { return static_cast<int>(sounds_.size()); }
  // Null when out of range.
  SoundSource* GetSoundSource(int index = 0) const;
  SoundSource& AddSoundSource();

  // Behaviours. Adding one to a live object calls its Awake at once and its Start before its
  // first Update.
  Behaviour& AddBehaviour(std::unique_ptr<Behaviour> behaviour, std::string_view typeName = {});
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }
  template <typename T>
  T* GetBehaviour() const {
    static_assert(std::is_base_of_v<Behaviour, T>);
    for (const auto& b : behaviours_) {
      if (auto* typed = dynamic_cast<T*>(b.get())) return typed;
    }
    return nullptr;
  }
  // The first behaviour created under a registered name.
  Behaviour* GetBehaviour(std::string_view typeName) const;

  // Timed sequences (see sequence.h). The reference is for building the chain right away; keep
  // the id to stop it later.
  Sequence& StartSequence();
  void StopSequence(Sequence::Id id);
  void StopAllSequences();

  // Destroys the object and its subtree at the end of the frame; from now on it is neither
  // found, hit, drawn nor updated, and its sequences stop.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // The position in scene order (creation order): ties in drawing and hit order go by it.
  std::uint64_t SceneOrder() const { return sceneOrder_; }

 private:
  friend class platform::Engine;

  platform::Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool static_ = false;
  bool destroyed_ = false;
  std::uint64_t sceneOrder_;
  Vec3 localPosition_;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;

  std::unique_ptr<SpriteRenderer> sprite_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<MeshRenderer> mesh_;
  std::unique_ptr<BoxCollider> collider_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<UiButton> button_;
  std::unique_ptr<OutlineEffect> outline_;
  platform::Animator animator_;
  std::vector<std::unique_ptr<SoundSource>> sounds_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace platform
