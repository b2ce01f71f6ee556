/*
 * Puts the ColorTest behaviour into the behaviour registry, under the same name as its class.
 */
#include "shell/color_picker/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "shell/color_picker/color_test.h"

namespace shell {

void RegisterColorPicker(automation::Registration& registration) {
  registration.behaviours.Register<ColorTest>("ColorTest");
}

}  // namespace shell
