#pragma once

#include "automation/script.h"

namespace automation {
struct Registration;
}

namespace platform {
class BehaviourRegistry;
}

namespace app {

// The one place that knows every folder: registers each folder's behaviours and script
// commands, lowest layer first.
void RegisterEveryFolder(automation::Registration& registration);

// The halves of it, for callers that need only one.
void RegisterBehaviours(platform::BehaviourRegistry& registry);
automation::CommandRegistry MakeScriptCommands();

}  // namespace app
