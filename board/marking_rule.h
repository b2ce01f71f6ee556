#pragma once

#include "model/enums.h"

namespace board {

enum class Tool { Fill, X };

// The settings that shape a stroke: AlwaysInvert and the two lock settings (not the board's
// axis-lock fields of the same names).
struct MarkingSettings {
  bool alwaysInvert = false;
  bool lockX = false;     // fill strokes leave crossed tiles alone
  bool lockFill = false;  // X strokes leave filled tiles alone
};

// The state a tile takes when a stroke of `tool` in direction `fill` reaches it; returning
// `current` means no change and no move.
model::TileState MarkingRule(Tool tool, const MarkingSettings& settings, bool fill,
                             model::TileState current);

}  // namespace board
