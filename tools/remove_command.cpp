/*
 * Removes a level from its pack file by identifier. The work runs in two passes: the first reads
 * the selected packs and collects every matching line without writing, the second rewrites the
 * files that had matches. Between them the total number of matches decides whether to go on, so a
 * missing or ambiguous identifier is refused before any file is touched.
 */
#include <ostream>

#include "tools/commands.h"
#include "tools/file_io.h"
#include "tools/level_removal.h"
#include "tools/pack_catalog.h"

namespace levels_tool {

namespace {

constexpr const char* kRemoveHelp = R"(usage: nonogram-levels remove ID [DIR] [--pack PACK] [--all]

Removes the level line whose identifier is ID from its pack file in DIR (default: the
shipped data/levels). Every other line keeps its bytes and its line ending exactly; the file
is replaced atomically (temporary file in the same folder, flushed, renamed over it).
Fails, changing nothing, when ID is not found or is found more than once.
  --pack PACK  look only in this pack (levels, levelpack3, original, pack3 or 3)
  --all        remove every line with this identifier instead of failing on repeats
)";

// One pack file with at least one match. It keeps the text that was searched, so the second pass
// cuts the found lines out of the very text their numbers refer to.
struct Hit {
  PackInfo pack;
  std::string path;
  std::string text;
  std::vector<std::size_t> lines;
};

}  // namespace

int RunRemoveCommand(const std::vector<std::string>& args, const CommandContext& context) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  OptionSet accepted{{"--pack"}, {"--help", "--all"}};
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, accepted, parsed, error)) {
    err << "remove: " << error << "\n" << kRemoveHelp;
    return kExitUsage;
  }
  if (parsed.Has("--help")) {
    out << kRemoveHelp;
    return kExitOk;
  }
  if (parsed.positional.empty() || parsed.positional.size() > 2) {
    err << "remove: expected ID [DIR]\n" << kRemoveHelp;
    return kExitUsage;
  }
  const std::string id = parsed.positional[0];
  // A comma separates the fields of a level line, so an identifier containing one could not match
  // a single field.
  if (id.empty() || id.find(',') != std::string::npos) {
    err << "remove: \"" << id << "\" cannot be a level identifier\n";
    return kExitUsage;
  }
  const std::string folder =
      parsed.positional.size() > 1 ? parsed.positional[1] : context.levels_folder;
  std::optional<PackInfo> only;
  if (parsed.HasValue("--pack")) {
    only = FindPack(parsed.Value("--pack"));
    if (!only) {
      err << "remove: unknown pack \"" << parsed.Value("--pack") << "\"\n";
      return kExitUsage;
    }
  }

  std::vector<Hit> hits;
  std::size_t total = 0;
  for (const PackInfo& pack : PacksInLoadOrder()) {
    if (only && only->number != pack.number) continue;
    const std::string path = folder + "/" + PackFileName(pack);
    std::optional<std::string> text = ReadWholeFile(path);
    // A pack file that cannot be read is passed over silently; if no other pack matches, the run
    // ends with the "no level" message below.
    if (!text) continue;
    std::vector<std::size_t> lines = FindLinesWithId(*text, id);
    if (lines.empty()) continue;
    total += lines.size();
    hits.push_back({pack, path, std::move(*text), std::move(lines)});
  }
  if (hits.empty()) {
    err << "remove: no level \"" << id << "\" in " << folder
        << (only ? " (pack " + std::string(only->resource) + ")" : std::string()) << "\n";
    return kExitFailed;
  }
  // The total spans all searched packs, so one match in each of two files also needs --all, or
  // --pack to narrow the search.
  if (total > 1 && !parsed.Has("--all")) {
    err << "remove: \"" << id << "\" appears " << total << " times:\n";
    for (const Hit& hit : hits) {
      for (std::size_t line : hit.lines) err << "  " << hit.path << ":" << line << "\n";
    }
    err << "use --pack to pick one file, or --all to remove every one\n";
    return kExitFailed;
  }
  // Each file is replaced on its own. A failed write stops the loop, with the packs before it
  // already rewritten and reported.
  for (const Hit& hit : hits) {
    if (!WriteFileAtomically(hit.path, RemoveLines(hit.text, hit.lines), error)) {
      err << "remove: " << error << "\n";
      return kExitFailed;
    }
    // These are the line numbers from before the removal, so they fit the old file and not the
    // rewritten one.
    for (std::size_t line : hit.lines) {
      out << "removed \"" << id << "\" from " << hit.path << ":" << line << "\n";
    }
  }
  return kExitOk;
}

}  // namespace levels_tool
