#pragma once

namespace automation {
struct Registration;
}
namespace platform {
class BehaviourRegistry;
}

namespace browsing {

// The browsing screens' shared widgets: "ProgressBar", "NextButton", "PrevButton". Each name is
// registered only when no other folder registered it first.
void RegisterWidgets(platform::BehaviourRegistry& registry);
void Register(automation::Registration& registration);

}  // namespace browsing
