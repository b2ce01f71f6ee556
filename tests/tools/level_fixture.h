#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/command_line.h"
#include "tools/square_picture.h"

namespace levels_tool::testing {

// A picture from text rows, '#' filled, row 0 first.
SquarePicture PictureFromRows(const std::vector<std::string>& rows);

// "id,1,0,..." (or "id,name,grade,1,0,..." when extras are given), cells column by column.
std::string LevelLine(const std::string& id, const SquarePicture& picture,
                      const std::string& extras = {});

// A few distinct, line-solvable 5x5 pictures between 15 % and 85 % filled.
const std::vector<SquarePicture>& GoodPictures();

// A folder holding all sixteen resources (empty unless written), removed afterwards.
class LevelFolder {
 public:
  LevelFolder();
  ~LevelFolder();
  LevelFolder(const LevelFolder&) = delete;
  LevelFolder& operator=(const LevelFolder&) = delete;

  // Writes `<resource>.txt` byte for byte.
  void Write(const std::string& resource, const std::string& bytes) const;
  std::string Read(const std::string& resource) const;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct CommandRun {
  int code = -1;
  std::string out;
  std::string err;
};

using CommandFunction = int (*)(const std::vector<std::string>&, const CommandContext&);

// Runs a subcommand with `levels_folder` as its default folder and `input` as stdin.
CommandRun RunCommand(CommandFunction command, const std::vector<std::string>& args,
                      const std::string& levels_folder = {}, const std::string& input = {});

}  // namespace levels_tool::testing
