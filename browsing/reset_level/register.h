#pragma once

namespace automation {
struct Registration;
}

namespace browsing {

// The reset-level dialog, its buttons and the restart button.
void RegisterResetLevel(automation::Registration& registration);

}  // namespace browsing
