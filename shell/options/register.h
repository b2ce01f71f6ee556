#pragma once

namespace automation {
struct Registration;
}

namespace shell {

// The options screen's behaviours (and the colour picker it carries): "OptionsScreen",
// "Checkbox", "OKButton", "ClearDataButton", "DialogClose", "RefreshButton", "ColorTest".
void RegisterOptions(automation::Registration& registration);

}  // namespace shell
