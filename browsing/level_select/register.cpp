/*
 * Enters the screen and its level button class into the caller's behaviour registry, each under a
 * string equal to its class name.
 */
#include "browsing/level_select/register.h"

#include "automation/registration.h"
#include "browsing/level_select/level_button.h"
#include "browsing/level_select/level_select_screen.h"
#include "platform/behaviour_registry.h"

namespace browsing {

void RegisterLevelSelect(automation::Registration& registration) {
  registration.behaviours.Register<LevelSelectScreen>("LevelSelectScreen");
  registration.behaviours.Register<LevelButton>("LevelButton");
}

}  // namespace browsing
