#pragma once

#include <string>
#include <vector>

namespace board {

// What the command line asks of the board: `--level ID` and any number of
// `--option KEY=VALUE`.
struct BoardCommandLine {
  std::string level;
  std::vector<std::pair<std::string, int>> options;
  std::string error;  // set when one of them is malformed
};

// Removes the board's options from `args` (so the rest parses as before) and remembers them
// for FirstSceneFor.
std::vector<std::string> TakeBoardCommandLine(std::vector<std::string> args);
// The parse alone, for tests.
BoardCommandLine ParseBoardCommandLine(std::vector<std::string>& args);
const BoardCommandLine& RememberedBoardCommandLine();

// Applies the remembered options to the store, then, with a level requested, opens it and
// returns "level1"; otherwise returns `firstScene`. Unknown keys and levels are logged.
std::string FirstSceneFor(std::string firstScene);

}  // namespace board
