/*
 * Ties each demo controller class to the name that scenes use for it, so changing a string here
 * breaks the scenes naming it.
 */
#include "app/demo/demo_behaviours.h"

#include "app/demo/demo_button.h"
#include "app/demo/demo_picture.h"
#include "app/demo/escape_to_scene.h"
#include "platform/behaviour_registry.h"

namespace app::demo {

void RegisterDemoBehaviours(platform::BehaviourRegistry& registry) {
  registry.Register<DemoButton>("DemoButton");
  registry.Register<DemoPicture>("DemoPicture");
  registry.Register<EscapeToScene>("EscapeToScene");
}

}  // namespace app::demo
