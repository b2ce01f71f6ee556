/*
 * Maps behaviour names to factories, so a name from a scene file can be checked and turned into an
 * object without knowing its class.
 */
#include "platform/behaviour_registry.h"

namespace platform {

void BehaviourRegistry::Register(std::string name, Factory factory) {
  factories_.insert_or_assign(std::move(name), std::move(factory));
}

bool BehaviourRegistry::Has(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  // An empty factory also yields null, although Has reports its name as known.
  if (it == factories_.end() || !it->second) return nullptr;
  return it->second();
}

std::vector<std::string> BehaviourRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

}  // namespace platform
