#pragma once

namespace app {
class CommandRegistry;
}

namespace board {

// The board's automation commands: level, cell-tap, cell-drag, dump-board, option.
void RegisterBoardCommands(app::CommandRegistry& registry);

}  // namespace board
