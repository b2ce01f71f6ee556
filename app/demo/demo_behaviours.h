#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace app::demo {

// The controllers of the demonstration scenes "Demo" and "Demo2": "DemoButton",
// "DemoPicture" and "EscapeToScene".
void RegisterDemoBehaviours(platform::BehaviourRegistry& registry);

}  // namespace app::demo
