#pragma once

namespace automation {
class CommandRegistry;
}

namespace board {

// The board's automation commands: level, cell-tap, cell-drag, dump-board, option.
void RegisterBoardCommands(automation::CommandRegistry& registry);

}  // namespace board
