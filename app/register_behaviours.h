#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace app {

// Every controller the scene files can name. Each layer of the game adds one call here.
void RegisterBehaviours(platform::BehaviourRegistry& registry);

}  // namespace app
