/*
 * Implements the dump subcommand: parse the arguments, load every pack from one folder, format the
 * whole dump as a single string, then write it to a file or to standard output. Messages go to the
 * error stream, so they never mix with dumped lines.
 */
#include <ostream>

#include "tools/commands.h"
#include "tools/file_io.h"
#include "tools/level_dump.h"
#include "tools/level_set.h"

namespace levels_tool {

namespace {

constexpr const char* kDumpHelp = R"(usage: nonogram-levels dump [DIR] [--out FILE]

Writes the level lines the game loads from DIR (default: the shipped data/levels), in load
order (levelpack1 ... levelpack15, then levels), one per line:
  <resource> TAB <size> TAB <level number> TAB <line as the game keeps it>
Lines the game skips are left out; packs 1 to 7 appear without their two extra fields.
  --out FILE  write to FILE (replaced atomically) instead of standard output
)";

}  // namespace

int RunDumpCommand(const std::vector<std::string>& args, const CommandContext& context) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  OptionSet accepted{{"--out"}, {"--help"}};
  ParsedArgs parsed;
  std::string error;
  // An empty error here means parsing succeeded and the positional count was the problem.
  if (!ParseArgs(args, accepted, parsed, error) || parsed.positional.size() > 1) {
    err << "dump: " << (error.empty() ? "too many arguments" : error) << "\n" << kDumpHelp;
    return kExitUsage;
  }
  if (parsed.Has("--help")) {
    out << kDumpHelp;
    return kExitOk;
  }
  const std::string folder =
      parsed.positional.empty() ? context.levels_folder : parsed.positional[0];
  const LevelSet set = LoadLevelSetFromFolder(folder);
  int missing = 0;
  for (const LoadedPack& pack : set.packs) {
    // A missing pack is reported but does not stop the dump. If at least one pack is found, the
    // exit code is still 0 once the output is written.
    if (!pack.found) {
      err << pack.path << ": levels not found or not readable\n";
      ++missing;
    }
  }
  const std::string text = FormatLevelDump(set);
  if (parsed.HasValue("--out")) {
    // When the option is repeated the last path wins.
    const std::string path = parsed.Value("--out");
    if (!WriteFileAtomically(path, text, error)) {
      err << "dump: " << error << "\n";
      return kExitFailed;
    }
  } else {
    out << text;
  }
  // Every resource missing almost always means a wrong folder, not an empty game.
  if (missing == kPackCount) {
    err << "dump: no level resources in " << folder << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace levels_tool
