/*
 * Picks a command from the first argument and returns its result as the exit code. A missing
 * argument or an unknown name prints the usage to the error stream, while a request for help
 * prints it to standard output and succeeds. The commands in the table share one signature and
 * receive a context with the standard streams and the folders set by build macros.
 */
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/commands.h"
#include "tools/import_dispatch.h"

namespace {

using Command = int (*)(const std::vector<std::string>&, const levels_tool::CommandContext&);

struct Entry {
  std::string_view name;
  Command run;
};

constexpr Entry kCommands[] = {
    {"check", levels_tool::RunCheckCommand}, {"preview", levels_tool::RunPreviewCommand},
    {"dump", levels_tool::RunDumpCommand},   {"remove", levels_tool::RunRemoveCommand},
    {"solve", levels_tool::RunSolveCommand}, {"build", levels_tool::RunBuildCommand},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << levels_tool::ToolUsage();
    return levels_tool::kExitUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    std::cout << levels_tool::ToolUsage();
    return levels_tool::kExitOk;
  }
  // Tested before the table, which has no entry for it. Shifting by one makes "import" the
  // callee's argv[0].
  if (name == "import") return levels_tool::RunImport(argc - 1, argv + 1);

  levels_tool::CommandContext context;
  context.in = &std::cin;
  context.out = &std::cout;
  context.err = &std::cerr;
  context.levels_folder = NONOGRAM_LEVELS_DIR;
  context.pictures_folder = NONOGRAM_PICTURES_DIR;
  context.fonts_folder = NONOGRAM_FONTS_DIR;
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const Entry& entry : kCommands) {
    if (entry.name == name) return entry.run(args, context);
  }
  std::cerr << "nonogram-levels: unknown command \"" << name << "\"\n" << levels_tool::ToolUsage();
  return levels_tool::kExitUsage;
}
