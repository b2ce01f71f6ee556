/*
 * Enters the pack select screen and its button in the behaviour registry, each keyed by a string
 * equal to its class name.
 */
#include "shell/pack_select/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "shell/pack_select/pack_select_button.h"
#include "shell/pack_select/pack_select_screen.h"

namespace shell {

void RegisterPackSelect(automation::Registration& registration) {
  registration.behaviours.Register<PackSelectScreen>("PackSelectScreen");
  registration.behaviours.Register<PackSelectButton>("PackSelectButton");
}

}  // namespace shell
