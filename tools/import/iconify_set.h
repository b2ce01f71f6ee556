#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nonogram::import {

// An icon set in Iconify's JSON form: SVG bodies sharing a default view box.
class IconifySet {
 public:
  // Fills `error` and returns nothing when the file is missing or not such a set.
  static std::optional<IconifySet> Load(const std::string& path, std::string* error);
  static std::optional<IconifySet> Parse(const std::string& json_text, std::string* error);

  // A standalone SVG document for the icon (aliases followed), or nothing
  // when the set has no such icon.
  std::optional<std::string> Svg(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  struct Icon {
    std::string body;
    double left = 0;
    double top = 0;
    double width = 16;
    double height = 16;
  };
  std::map<std::string, Icon> icons_;
  std::map<std::string, std::string> aliases_;  // alias -> parent
};

}  // namespace nonogram::import
