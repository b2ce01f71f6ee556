/*
 * Registers the options screen's behaviours under string names, after those of the colour picker
 * the screen carries. Both go through the one registration object that the caller passes in.
 */
#include "shell/options/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "shell/color_picker/register.h"
#include "shell/options/checkbox.h"
#include "shell/options/clear_data_button.h"
#include "shell/options/dialog_close.h"
#include "shell/options/ok_button.h"
#include "shell/options/options_screen.h"
#include "shell/options/refresh_button.h"

namespace shell {

void RegisterOptions(automation::Registration& registration) {
  RegisterColorPicker(registration);
  platform::BehaviourRegistry& behaviours = registration.behaviours;
  // The string is separate from the C++ type name, so renaming a class does not change the name it
  // is registered under.
  behaviours.Register<OptionsScreen>("OptionsScreen");
  behaviours.Register<Checkbox>("Checkbox");
  behaviours.Register<OKButton>("OKButton");
  behaviours.Register<ClearDataButton>("ClearDataButton");
  behaviours.Register<DialogClose>("DialogClose");
  behaviours.Register<RefreshButton>("RefreshButton");
}

}  // namespace shell
