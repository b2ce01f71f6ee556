/*
 * Enters BackgroundView in the behaviour registry under the name "BackgroundView".
 */
#include "shell/background/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "shell/background/background_view.h"

namespace shell::background {

void Register(automation::Registration& registration) {
  registration.behaviours.Register<BackgroundView>("BackgroundView");
}

}  // namespace shell::background
