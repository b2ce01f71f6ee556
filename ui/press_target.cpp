/*
 * Finds the pressable widget on a scene object by casting its behaviours to PressTarget.
 */
#include "ui/press_target.h"

#include "platform/scene_object.h"

namespace ui {

PressTarget* FindPressTarget(const platform::SceneObject* object, std::string_view name) {
  if (object == nullptr) return nullptr;
  if (!name.empty()) {
    // A name that yields no press target falls through to the scan below.
    if (auto* named = dynamic_cast<PressTarget*>(object->GetBehaviour(name))) return named;
  }
  for (const auto& behaviour : object->Behaviours()) {
    if (auto* target = dynamic_cast<PressTarget*>(behaviour.get())) return target;
  }
  return nullptr;
}

}  // namespace ui
