#pragma once

#include <string_view>

namespace platform {
class BehaviourRegistry;
class SceneObject;
}  // namespace platform

namespace ui {

// What a press table drives: a widget that shows a press state and has one action. Every
// button behaviour of the game derives from it, so a screen reaches a button by its scene
// object, whatever class was registered for it.
class PressTarget {
 public:
  virtual ~PressTarget() = default;
  virtual void Submit() = 0;
  bool Pressed = false;
};

// The press target on an object: the behaviour created under `name` when it is one, else the
// first behaviour that is one. Null for a null object or an object without one.
PressTarget* FindPressTarget(const platform::SceneObject* object, std::string_view name = {});

// Registers T under `name` unless a folder registered that name already (widget folders offer
// their widgets; a screen folder may have put its own in place).
template <typename T, typename Registry>
void OfferBehaviour(Registry& registry, const char* name) {
  if (!registry.Has(name)) registry.template Register<T>(name);
}

}  // namespace ui
