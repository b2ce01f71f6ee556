// The picture importer runs as its own program so the SVG and text stacks it needs are
// loaded only by `nonogram-levels import`, never by the quick subcommands.
#include "tools/import/import_command.h"

int main(int argc, char** argv) {
  // argv[0] stands for the subcommand name, as RunImportCommand expects.
  return RunImportCommand(argc, argv);
}
