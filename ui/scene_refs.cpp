#include "ui/scene_refs.h"

#include <string>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace ui {
namespace {

void ReportMissing(platform::Engine& engine, std::string_view under, std::string_view path) {
  std::string message = "scene \"" + engine.ActiveSceneName() + "\": no object \"";
  if (!under.empty()) message.append(under).append("/");
  message.append(path).append("\"");
  engine.GetLog().Write(message);
}

}  // namespace

int BindSceneRefs(platform::Engine& engine, std::initializer_list<SceneRef> refs) {
  int missing = 0;
  for (const SceneRef& ref : refs) {
    platform::SceneObject* found = engine.Find(ref.path);
    if (ref.slot != nullptr) *ref.slot = found;
    if (found == nullptr && !ref.optional) {
      ReportMissing(engine, {}, ref.path);
      ++missing;
    }
  }
  return missing;
}

int BindSceneRefs(platform::SceneObject& root, std::initializer_list<SceneRef> refs) {
  int missing = 0;
  for (const SceneRef& ref : refs) {
    platform::SceneObject* found = root.FindChild(ref.path);
    if (ref.slot != nullptr) *ref.slot = found;
    if (found == nullptr && !ref.optional) {
      ReportMissing(root.Engine(), root.Path(), ref.path);
      ++missing;
    }
  }
  return missing;
}

}  // namespace ui
