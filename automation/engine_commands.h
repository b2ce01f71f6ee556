#pragma once

#include "automation/script.h"

namespace automation {

// The engine's commands: screen, orientation, scene, frames, pointer, keys, shot, dump-prefs,
// sounds, expect-scene.
void RegisterEngineCommands(CommandRegistry& registry);

}  // namespace automation
