/*
 * Adds the dialog, its button class and the play screen's restart button to the caller's behaviour
 * registry, each under its class name as a string.
 */
#include "browsing/reset_level/register.h"

#include "automation/registration.h"
#include "browsing/reset_level/reset_level.h"
#include "browsing/reset_level/reset_level_button.h"
#include "platform/behaviour_registry.h"

namespace browsing {

void RegisterResetLevel(automation::Registration& registration) {
  registration.behaviours.Register<ResetLevel>("ResetLevel");
  registration.behaviours.Register<ResetLevelButton>("ResetLevelButton");
  registration.behaviours.Register<RestartButton>("RestartButton");
}

}  // namespace browsing
