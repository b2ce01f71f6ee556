#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/square_picture.h"

namespace levels_tool {

// One picture of a `.pics` source file.
struct SourcePicture {
  std::string name;    // lowercase letters, digits and hyphens
  std::string source;  // where it came from ("hand", "game-icons:lorc/anchor"), may be empty
  SquarePicture grid;
  std::size_t line = 0;  // line of its "= name" header
};

struct PictureFileProblem {
  std::size_t line = 0;
  std::string message;
};

struct PictureFile {
  std::vector<SourcePicture> pictures;
  std::vector<PictureFileProblem> problems;  // empty when the whole file is well formed
};

// Parses a picture source file of side `size`:
//   # comment
//   = name | source note
//   S rows of S characters, '#' filled, '.' empty, row 0 first
// with blank lines between pictures. A malformed picture is reported and left out; the rest
// of the file is still read.
PictureFile ParsePictureFile(std::string_view text, int size);

bool IsValidPictureName(std::string_view name);

}  // namespace levels_tool
