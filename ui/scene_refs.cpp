/*
 * Resolves a screen's list of paths into object pointers; both overloads share one loop and differ
 * only in the lookup and the prefix used when logging.
 */
#include "ui/scene_refs.h"

#include <string>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace ui {
namespace {

void ReportMissing(platform::Engine& engine, std::string_view under, std::string_view path) {
  std::string message = "scene \"" + engine.ActiveSceneName() + "\": no object \"";
  // With under "Menu" and path "Back/Border" the log names "Menu/Back/Border".
  if (!under.empty()) message.append(under).append("/");
  message.append(path).append("\"");
  engine.GetLog().Write(message);
}

template <typename Find>
int Bind(platform::Engine& engine, std::string_view under, std::initializer_list<SceneRef> refs,
         Find find) {
  int missing = 0;
  for (const SceneRef& ref : refs) {
    platform::SceneObject* found = find(ref.path);
    // Written even when the lookup failed, so a slot bound again does not keep its old pointer; a
    // null slot only checks that the object exists.
    if (ref.slot != nullptr) *ref.slot = found;
    if (found == nullptr && !ref.optional) {
      ReportMissing(engine, under, ref.path);
      ++missing;
    }
  }
  return missing;
}

}  // namespace

int BindSceneRefs(platform::Engine& engine, std::initializer_list<SceneRef> refs) {
  return Bind(engine, {}, refs, [&engine](std::string_view path) { return engine.Find(path); });
}

int BindSceneRefs(platform::SceneObject& root, std::initializer_list<SceneRef> refs) {
  return Bind(root.Engine(), root.Path(), refs,
              [&root](std::string_view path) { return root.FindChild(path); });
}

}  // namespace ui
