#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace ui {

// One scene object a screen names: a path ("LevelText", "BackButton/Border") and where to keep
// it. Optional refs are looked up the same way but their absence is not reported.
struct SceneRef {
  std::string_view path;
  platform::SceneObject** slot;
  bool optional = false;
};

// Binds a screen's refs in one place, when the screen is created. Paths are found in the whole
// scene (the first part anywhere, then child by child); with a `root` they are children of it.
// A missing object leaves its slot null and is logged once, naming the scene and the path, so
// the screen keeps running with that part absent. Returns how many required refs were missing.
int BindSceneRefs(platform::Engine& engine, std::initializer_list<SceneRef> refs);
int BindSceneRefs(platform::SceneObject& root, std::initializer_list<SceneRef> refs);

}  // namespace ui
