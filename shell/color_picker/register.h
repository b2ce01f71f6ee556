#pragma once

namespace automation {
struct Registration;
}

namespace shell {

// The colour picker's behaviour: "ColorTest".
void RegisterColorPicker(automation::Registration& registration);

}  // namespace shell
