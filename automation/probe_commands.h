#pragma once

#include "automation/script.h"

namespace automation {

// Commands that read the scene as a test sees it: dump-object, dump-scene, expect-text,
// cell-pos (docs/automation.md).
void RegisterInspectionCommands(CommandRegistry& registry);

}  // namespace automation
