#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coverage.h"
#include "iconify_set.h"

namespace nonogram::import {

// One picture to import.
struct PictureRequest {
  std::string set;                // a registered set name; empty: `icon` is a file path
  std::string icon;               // icon name within the set, or the file path
  std::string name;               // puzzle name; derived from the icon when empty
  std::vector<float> thresholds;  // empty: the command's defaults
  int pixel_grid = 0;             // > 0: an SVG drawn on a grid of that many units
  int margin = -1;                // cells kept clear round the picture; < 0: by size
  std::size_t line = 0;           // where it was listed, for messages
};

// Where requests find their pictures: named sets, each an Iconify JSON file or a
// folder of NAME.svg / NAME.png files.
class PictureSources {
 public:
  void Add(const std::string& name, const std::string& path);
  bool Has(const std::string& name) const { return paths_.contains(name); }

  // The picture's ink spread over a size×size board; nothing (with `error`)
  // when it cannot be found, read, or is blank.
  std::optional<Coverage> Load(const PictureRequest& request, int size, std::string* error);

  // Where the picture came from, for the .pics source note.
  static std::string Origin(const PictureRequest& request);

  // Pixels a vector picture is drawn at before it is averaged down.
  int render_pixels = 480;

 private:
  std::optional<std::string> SvgText(const PictureRequest& request, std::string* error);
  std::map<std::string, std::string> paths_;
  std::map<std::string, std::unique_ptr<IconifySet>> loaded_;
};

// No margin on small boards, where every cell counts; one cell on larger ones
// so the picture does not touch the frame.
int DefaultMargin(int size);

// A lowercase name of letters, digits and single hyphens made from an icon
// name or file name ("Sailing_Boat.svg" -> "sailing-boat").
std::string PictureNameFrom(const std::string& icon);

}  // namespace nonogram::import
