#pragma once

#include <array>
#include <string_view>

namespace platform {

class SceneObject;
class BoxCollider;

// One result of Engine::OverlapPoint. `tag` views the object's tag.
struct Hit {
  SceneObject* object = nullptr;
  BoxCollider* collider = nullptr;
  std::string_view tag;
};

inline constexpr int kHitBufferSize = 4;
using HitBuffer = std::array<Hit, kHitBufferSize>;

}  // namespace platform
