/*
 * Draws contact sheets of the game's levels, one PNG per pack and size. The command checks its
 * arguments, makes the output folder, then loads the whole level set once and narrows it pack by
 * pack and size by size. Levels that pass both filters become sheet entries in their loaded order
 * and go to the sheet writer. The first sheet that cannot be written ends the run, and the sheets
 * written before it stay on disk.
 */
#include <filesystem>
#include <ostream>

#include "tools/commands.h"
#include "tools/contact_sheet.h"
#include "tools/level_set.h"

namespace levels_tool {

namespace {

constexpr const char* kPreviewHelp =
    R"(usage: nonogram-levels preview [DIR] [--pack PACK] [--size S] [--out FOLDER]

Draws contact sheets of the levels the game loads from DIR (default: the shipped
data/levels): one PNG per pack and size, named <resource>-<S>.png (e.g. levelpack3-10.png),
each picture with its level number and identifier underneath, in level order.
  --pack PACK    only this pack (levels, levelpack3, original, pack3 or 3); default all
  --size S       only this size (5, 10, 15 or 20); default all
  --out FOLDER   where to write the PNGs (created if missing); default "previews"
)";

// Any non-zero cell counts as filled. The level must carry its grid, since Data is dereferenced
// without a test.
SquarePicture PictureOf(const model::ParsedLevel& level) {
  SquarePicture picture(level.Size);
  for (int c = 0; c < level.Size; ++c) {
    for (int r = 0; r < level.Size; ++r) picture.Set(c, r, (*level.Data)(c, r) != 0);
  }
  return picture;
}

}  // namespace

int RunPreviewCommand(const std::vector<std::string>& args, const CommandContext& context) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  OptionSet accepted{{"--pack", "--size", "--out"}, {"--help"}};
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, accepted, parsed, error) || parsed.positional.size() > 1) {
    err << "preview: " << (error.empty() ? "too many arguments" : error) << "\n" << kPreviewHelp;
    return kExitUsage;
  }
  if (parsed.Has("--help")) {
    out << kPreviewHelp;
    return kExitOk;
  }
  std::optional<PackInfo> only_pack;
  if (parsed.HasValue("--pack")) {
    only_pack = FindPack(parsed.Value("--pack"));
    if (!only_pack) {
      err << "preview: unknown pack \"" << parsed.Value("--pack") << "\"\n";
      return kExitUsage;
    }
  }
  // 0 stands for no size filter and -1 for a rejected text. The comparison is exact, so "10" gives
  // 10 while "010" gives -1 and a usage error.
  int only_size = 0;
  if (parsed.HasValue("--size")) {
    const std::string text = parsed.Value("--size");
    only_size = text == "5" ? 5 : text == "10" ? 10 : text == "15" ? 15 : text == "20" ? 20 : -1;
    if (only_size < 0) {
      err << "preview: --size must be 5, 10, 15 or 20, not \"" << text << "\"\n";
      return kExitUsage;
    }
  }
  const std::string folder =
      parsed.positional.empty() ? context.levels_folder : parsed.positional[0];
  const std::string out_folder = parsed.Value("--out", "previews");
  std::error_code ec;
  // A folder that already exists leaves ec clear, so repeated runs can write to the same place.
  std::filesystem::create_directories(out_folder, ec);
  if (ec) {
    err << "preview: cannot create " << out_folder << ": " << ec.message() << "\n";
    return kExitFailed;
  }

  const LevelSet set = LoadLevelSetFromFolder(folder);
  int sheets = 0;
  for (const LoadedPack& pack : set.packs) {
    if (only_pack && only_pack->number != pack.info.number) continue;
    // A selected pack that did not load is reported, but the remaining packs are still drawn and
    // the run can still succeed.
    if (!pack.found) {
      err << pack.path << ": levels not found or not readable\n";
      continue;
    }
    for (int size : kSizes) {
      if (only_size != 0 && only_size != size) continue;
      std::vector<SheetEntry> entries;
      for (const LoadedLevel& level : pack.levels) {
        if (level.level.Size != size) continue;
        entries.push_back(
            {PictureOf(level.level), std::string(level.level.ID()), level.level_number});
      }
      // A size the pack has no levels of gets no PNG and does not count as a sheet.
      if (entries.empty()) continue;
      const std::string title = std::string(pack.info.resource) + "  " + std::to_string(size) +
                                "x" + std::to_string(size) + "  (" +
                                std::to_string(entries.size()) + " levels)";
      const std::string path =
          out_folder + "/" + std::string(pack.info.resource) + "-" + std::to_string(size) + ".png";
      if (!WriteContactSheet(title, entries, path, context.fonts_folder, error)) {
        err << "preview: " << error << "\n";
        return kExitFailed;
      }
      out << "wrote " << path << " (" << entries.size() << " levels)\n";
      ++sheets;
    }
  }
  // Also reached when levels were loaded but --pack and --size together matched none of them.
  if (sheets == 0) {
    err << "preview: no levels to draw in " << folder << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace levels_tool
