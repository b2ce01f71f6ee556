/*
 * Checks a folder of level files against the rules and turns the findings into messages and an
 * exit code. The options fill a RuleOptions value, the folder is loaded into one LevelSet, and
 * that same set feeds both the rule check and the counts table. Problems go to the error stream
 * and the table to the normal output, so the two can be redirected separately. Nothing is written
 * to disk.
 */
#include <ostream>

#include "tools/commands.h"
#include "tools/counts_table.h"
#include "tools/level_rules.h"
#include "tools/level_set.h"

namespace levels_tool {

namespace {

// Shown on the error stream after a parsing mistake or too many folders, and on the normal output
// for --help. A bad COUNTS value gets only its own message.
constexpr const char* kCheckHelp =
    R"(usage: nonogram-levels check [DIR] [--min-per-size COUNTS]... [--quiet]

Reads the sixteen level resources in DIR (default: the shipped data/levels) with the
game's own reader and fails when any of them breaks a rule:
  - a line the game would skip (wrong field count, non-integer cell, too few fields)
  - a cell other than 0 or 1, or cells beyond the level's square (the game ignores them)
  - an identifier that is empty, repeats across packs, contains a comma or equals one of
    the game's preference keys
  - a puzzle without exactly one solution, or one that line logic alone cannot finish
  - a picture under 15 % or over 85 % filled
  - a grid that appears twice anywhere in the set (a mirror image is only a warning)
Warnings (the check still passes): two pictures of a size within a few cells of each
other once turned, mirrored or moved a cell; a subject shown twice in one pack, or twice at
one size (synonyms folded); a picture of 10x10 or more that is a lone bar or a nearly solid box.
A file that starts with a UTF-8 byte-order mark gets a warning.
Then prints the level counts per pack and size.

  --min-per-size COUNTS  fail when a pack has fewer levels of a size. COUNTS is N or A/B/C/D
                         (for 5x5/10x10/15x15/20x20), optionally prefixed by PACK: where PACK
                         is original, numbered, all, or a pack such as pack3. Repeatable; a
                         later one overrides an earlier one for the same pack, e.g.
                         --min-per-size numbered:16 --min-per-size original:48/48/32/16
  --quiet              print only the problems, not the counts
)";

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, const CommandContext& context) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  // --min-per-size is the only option with a value; the folder is given as a bare argument, of
  // which at most one is accepted.
  OptionSet accepted{{"--min-per-size"}, {"--help", "--quiet"}};
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, accepted, parsed, error) || parsed.positional.size() > 1) {
    err << "check: " << (error.empty() ? "too many arguments" : error) << "\n" << kCheckHelp;
    return kExitUsage;
  }
  if (parsed.Has("--help")) {
    out << kCheckHelp;
    return kExitOk;
  }
  RuleOptions options;
  // A repeatable option keeps a list of its values. Each is applied in turn to the same minimums,
  // so a later value can override an earlier one, and the first that cannot be parsed stops the
  // command before any level is read.
  if (auto it = parsed.values.find("--min-per-size"); it != parsed.values.end()) {
    for (const std::string& text : it->second) {
      if (!ParseMinimumsOption(text, options.minimums, error)) {
        err << "check: " << error << "\n";
        return kExitUsage;
      }
    }
  }
  // An explicit folder replaces the default from the context; the two are never combined.
  const std::string folder =
      parsed.positional.empty() ? context.levels_folder : parsed.positional[0];

  const LevelSet set = LoadLevelSetFromFolder(folder);
  const std::vector<Finding> findings = CheckLevelSet(set, options);
  int errors = 0;
  int warnings = 0;
  // The conditional below picks which counter to raise, and anything that is not an Error counts
  // as a warning.
  for (const Finding& finding : findings) {
    err << FormatFinding(finding) << "\n";
    (finding.severity == Severity::Error ? errors : warnings) += 1;
  }
  // The table comes before the verdict, so it is shown for a failing set as well.
  if (!parsed.Has("--quiet")) out << FormatCountsTable(set);
  // Warnings alone never fail the check: 0 errors and 5 warnings still exit with kExitOk.
  if (errors > 0) {
    err << "check: " << errors << " error(s), " << warnings << " warning(s) in " << folder << "\n";
    return kExitFailed;
  }
  out << "check: " << folder << " is fine (" << warnings << " warning(s))\n";
  return kExitOk;
}

}  // namespace levels_tool
