/*
 * Gives the tool tests their common ground: sample pictures, level lines built from them, a
 * throwaway folder of resource files, and a way to run a subcommand in-process with string streams
 * as its input and output. A test typically writes lines into the folder, runs a command on its
 * path, then inspects the files or the captured text. The folder is deleted with its object, so
 * the object must outlive the commands that use it.
 */
#include "level_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "tools/pack_catalog.h"

namespace levels_tool::testing {

SquarePicture PictureFromRows(const std::vector<std::string>& rows) {
  // The row count sets both dimensions, so each row needs at least that many characters; the
  // indexing below does not check.
  SquarePicture picture(static_cast<int>(rows.size()));
  for (int r = 0; r < picture.Size(); ++r) {
    for (int c = 0; c < picture.Size(); ++c) {
      picture.Set(c, r, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#');
    }
  }
  return picture;
}

std::string LevelLine(const std::string& id, const SquarePicture& picture,
                      const std::string& extras) {
  std::string line = id;
  if (!extras.empty()) line += "," + extras;
  return line + "," + picture.ToLevelCells();
}

const std::vector<SquarePicture>& GoodPictures() {
  static const std::vector<SquarePicture> pictures = {
      PictureFromRows({".#.#.", "#####", "#####", ".###.", "..#.."}),  // heart
      PictureFromRows({"..#..", ".###.", "#####", ".#.#.", ".###."}),  // house
      PictureFromRows({"#####", "#...#", "#...#", "#...#", "#####"}),  // frame
      PictureFromRows({"..#..", "..#..", "#####", "..#..", "..#.."}),  // plus
      PictureFromRows({"#....", "##...", "###..", "####.", "#####"}),  // stairs
  };
  return pictures;
}

LevelFolder::LevelFolder() {
  // Process id plus counter keeps parallel test processes, and several folders in one process,
  // apart.
  static std::atomic<int> counter{0};
  path_ =
      std::filesystem::temp_directory_path() / ("levels_tool_test_" + std::to_string(::getpid()) +
                                                "_" + std::to_string(counter.fetch_add(1)));
  std::filesystem::create_directories(path_);
  for (const PackInfo& pack : PacksInLoadOrder()) Write(std::string(pack.resource), "");
}

LevelFolder::~LevelFolder() {
  // The error_code overload reports a failed deletion instead of throwing, which a destructor must
  // not do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void LevelFolder::Write(const std::string& resource, const std::string& bytes) const {
  std::ofstream out(path_ / (resource + ".txt"), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string LevelFolder::Read(const std::string& resource) const {
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::ifstream in(path_ / (resource + ".txt"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

CommandRun RunCommand(CommandFunction command, const std::vector<std::string>& args,
                      const std::string& levels_folder, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context;
  // The context points at these local streams, so the command must be done with them when it
  // returns.
  context.in = &in;
  context.out = &out;
  context.err = &err;
  context.levels_folder = levels_folder;
  context.fonts_folder = NONOGRAM_TEST_FONTS_DIR;
  CommandRun run;
  run.code = command(args, context);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace levels_tool::testing
