#pragma once

namespace automation {
struct Registration;
}

namespace browsing {

// The level select screen and its level buttons.
void RegisterLevelSelect(automation::Registration& registration);

}  // namespace browsing
