#pragma once

#include "automation/script.h"

namespace platform {
class BehaviourRegistry;
}

namespace automation {

// What a folder adds to the game: the behaviours its scene files name and the script commands
// that drive it. Every screen folder offers one `Register(automation::Registration&)`; the app
// calls each of them once, lower folders first, so a later entry of the same name replaces an
// earlier one.
struct Registration {
  platform::BehaviourRegistry& behaviours;
  CommandRegistry& commands;
};

}  // namespace automation
