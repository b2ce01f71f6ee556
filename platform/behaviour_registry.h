#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"

namespace platform {

// Behaviour factories by the name scene files use ("Grid", "ReturnButton" ...).
class BehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;

  // Registering a name again replaces its factory.
  void Register(std::string name, Factory factory);
  template <typename T>
  void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<T>(); });
  }

  bool Has(std::string_view name) const;
  // Null for an unknown name.
  std::unique_ptr<Behaviour> Create(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
