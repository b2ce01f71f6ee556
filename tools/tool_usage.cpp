/*
 * Holds the general help text of the tool, listing its commands and the default folder.
 */
#include "tools/commands.h"

namespace levels_tool {

std::string ToolUsage() {
  // The list is fixed text, not built from a command table, so adding or renaming a command means
  // editing it here too.
  return R"(usage: nonogram-levels <command> [options]

The level toolchain. Commands:
  check [DIR]      check the sixteen level resources against every rule; counts per pack
  preview          contact-sheet PNGs of a pack and size, or of everything
  dump [DIR]       the level lines the game loads, in load order, to a text file
  remove ID [DIR]  remove one level from its pack file, keeping every other byte
  solve            solve a level line or a puzzle given by its clues
  import           turn icons or pixel art into candidate pictures
  build            build the level resources from the picture sources
Run "nonogram-levels <command> --help" for the details of one command.
DIR defaults to the shipped data/levels.
)";
}

}  // namespace levels_tool
