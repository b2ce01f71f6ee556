/*
 * Turns a folder of picture sources into level files, reporting each picture that breaks a rule.
 * Control runs straight down: parse the options, read the sources, build all packs in memory,
 * report, and only then write. The built text is also loaded back as a level set for the counts
 * table, so the table shows what a reader of the files would get. All ways of stopping early
 * except a failed write come before the output folder is touched.
 */
#include <filesystem>
#include <ostream>

#include "tools/commands.h"
#include "tools/counts_table.h"
#include "tools/file_io.h"
#include "tools/level_set.h"
#include "tools/pack_builder.h"

namespace levels_tool {

namespace {

// Goes to the error stream after a usage mistake and to the normal output for --help. Its option
// list must be kept in step with the accepted set below.
constexpr const char* kBuildHelp =
    R"(usage: nonogram-levels build [--pictures FOLDER] [--out DIR] [--strict] [--dry-run]

Builds the sixteen level resources from the picture sources
  FOLDER/<pack>/<size>.pics   (pack: original, pack1 ... pack15; size: 5, 10, 15, 20)
Each source file holds pictures as
  # comment
  = name | where it came from
  S rows of S characters, '#' filled, '.' empty, row 0 at the top
separated by blank lines; names are lowercase letters, digits and hyphens.
Every picture is checked with the solver: it must be line-solvable (so its solution is
unique), 15 % to 85 % filled and not repeat a grid used before (packs in the order
original, pack1 ... pack15). Pictures that break a rule are reported and left out. Each
pack and size is ordered from easier to harder by the solver's difficulty score and gets
identifiers from pack, size and picture name ("o5-heart", "p3-10-cat"); packs 1 to 7
carry the picture name and a grade 1-5 after the identifier. Output is deterministic.
  --pictures FOLDER  the picture sources (default: tools/content/pictures)
  --out DIR          where to write levels.txt and levelpack1.txt ... (default:
                     the shipped data/levels); files are replaced atomically
  --strict           fail (and write nothing) when any picture is rejected
  --dry-run          check and report only, write nothing
)";

}  // namespace

int RunBuildCommand(const std::vector<std::string>& args, const CommandContext& context) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  // The first list holds options that take a value, the second plain flags.
  OptionSet accepted{{"--pictures", "--out"}, {"--help", "--strict", "--dry-run"}};
  ParsedArgs parsed;
  std::string error;
  // An empty error in this branch is taken to mean a stray positional argument, so ParseArgs has
  // to fill in error whenever it fails; otherwise positional[0] may not exist.
  if (!ParseArgs(args, accepted, parsed, error) || !parsed.positional.empty()) {
    err << "build: " << (error.empty() ? "unexpected argument " + parsed.positional[0] : error)
        << "\n"
        << kBuildHelp;
    return kExitUsage;
  }
  // Help is looked at only after parsing succeeds, so --help beside an unknown option is still a
  // usage error.
  if (parsed.Has("--help")) {
    out << kBuildHelp;
    return kExitOk;
  }
  const std::string pictures = parsed.Value("--pictures", context.pictures_folder);
  const std::string output = parsed.Value("--out", context.levels_folder);

  const std::vector<PictureSource> sources = ReadPictureSources(pictures);
  if (sources.empty()) {
    err << "build: no picture sources under " << pictures << "\n";
    return kExitFailed;
  }
  const BuildOutcome outcome = BuildPacks(sources);
  int errors = 0;
  for (const Finding& finding : outcome.findings) {
    err << FormatFinding(finding) << "\n";
    // Only errors count as rejections; other findings are printed but change neither the exit code
    // nor --strict.
    errors += finding.severity == Severity::Error ? 1 : 0;
  }

  platform::MemoryTextResources built;
  for (const BuiltPack& pack : outcome.packs) {
    built.Set(std::string(pack.info.resource), FormatPackText(pack));
  }
  // Printed before the --strict and --dry-run exits, so the counts appear in those runs too.
  out << FormatCountsTable(LoadLevelSet(built, output));

  if (errors > 0 && parsed.Has("--strict")) {
    err << "build: " << errors << " picture(s) rejected; nothing written (--strict)\n";
    return kExitFailed;
  }
  // A dry run fails on any rejection even without --strict, while a real run without it writes the
  // remaining pictures and succeeds.
  if (parsed.Has("--dry-run")) {
    out << "build: dry run, nothing written (" << errors << " rejected)\n";
    return errors > 0 ? kExitFailed : kExitOk;
  }
  // The error code overload keeps a failure from throwing; it is left to the file writes below to
  // report an unusable folder.
  std::error_code ec;
  std::filesystem::create_directories(output, ec);
  // Each file is replaced on its own, not the set as a whole: if the third write fails, the first
  // two are already new.
  for (const BuiltPack& pack : outcome.packs) {
    const std::string path = output + "/" + PackFileName(pack.info);
    if (!WriteFileAtomically(path, FormatPackText(pack), error)) {
      err << "build: " << error << "\n";
      return kExitFailed;
    }
  }
  out << "build: wrote " << kPackCount << " files to " << output << " (" << errors
      << " picture(s) rejected)\n";
  return kExitOk;
}

}  // namespace levels_tool
