#pragma once

#include "app/script.h"

namespace app {

// Every command of the automation language (docs/automation.md). Each layer of the game adds
// its commands here, through its own Register...Commands function.
CommandRegistry MakeScriptCommands();

// The engine's commands: screen, orientation, scene, frames, pointer, keys, shot, dump-prefs,
// sounds, expect-scene.
void RegisterEngineCommands(CommandRegistry& registry);

}  // namespace app
