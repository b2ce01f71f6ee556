/*
 * Reads its target scene in Awake and loads it when Escape goes down.
 */
#include "app/demo/escape_to_scene.h"

#include "platform/engine.h"

namespace app::demo {

void EscapeToScene::Awake() {
  scene_ = Fields().String("scene", "Demo");
}

void EscapeToScene::Update() {
  if (Engine().Input().KeyDown(platform::Key::Escape)) Engine().LoadScene(scene_);
}

}  // namespace app::demo
