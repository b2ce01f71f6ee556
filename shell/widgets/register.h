#pragma once

namespace automation {
struct Registration;
}
namespace platform {
class BehaviourRegistry;
}

namespace shell {

// The shared shell widgets: "ReturnButton", "ReturnButtonCompact", "BackButton", "BoldLabel",
// "LabelColored", and the screens' camera fit "Camera2D". Each name is registered only when no other folder registered it first.
void RegisterWidgets(platform::BehaviourRegistry& registry);
void Register(automation::Registration& registration);

}  // namespace shell
