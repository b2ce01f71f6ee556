#pragma once

#include <string>
#include <vector>

#include "tools/square_picture.h"

namespace levels_tool {

struct SheetEntry {
  SquarePicture picture;
  std::string id;
  int level_number = 0;
};

// Draws a contact sheet, the way a level designer reviews a set: a title, then the pictures
// in rows, each scaled to the same size with grid lines (heavier every five cells), its
// level number and identifier underneath, in the fonts of `fonts_folder` (the game's
// data/fonts; an unreadable font falls back to a system sans-serif). Writes a PNG; false with
// `error` on failure.
bool WriteContactSheet(const std::string& title, const std::vector<SheetEntry>& entries,
                       const std::string& png_path, const std::string& fonts_folder,
                       std::string& error);

}  // namespace levels_tool
