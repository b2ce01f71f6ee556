/*
 * Puts the title screen's behaviours into the registry, each under its class name.
 */
#include "shell/main_menu/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "shell/main_menu/main_menu_button.h"
#include "shell/main_menu/main_menu_screen.h"
#include "ui/camera_fit.h"
#include "ui/press_target.h"

namespace shell::main_menu {

void Register(automation::Registration& registration) {
  registration.behaviours.Register<MainMenuScreen>("MainMenuScreen");
  registration.behaviours.Register<MainMenuButton>("MainMenuButton");
  // Offered rather than registered, because the options screen uses Camera2D as well and the name
  // may already be taken.
  ui::OfferBehaviour<ui::Camera2D>(registration.behaviours, "Camera2D");
}

}  // namespace shell::main_menu
