/*
 * Enters AboutScreen in the behaviour registry and offers Camera2D, the behaviour AboutScreen
 * looks up on its camera object to fit the view.
 */
#include "shell/about/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "shell/about/about_screen.h"
#include "ui/camera_fit.h"
#include "ui/press_target.h"

namespace shell::about {

void Register(automation::Registration& registration) {
  registration.behaviours.Register<AboutScreen>("AboutScreen");
  ui::OfferBehaviour<ui::Camera2D>(registration.behaviours, "Camera2D");
}

}  // namespace shell::about
