#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"

namespace platform::testing {

// A throw-away data root for one test: folders and files are created on demand and removed
// with the object.
class TempData {
 public:
  TempData();
  ~TempData();
  TempData(const TempData&) = delete;
  TempData& operator=(const TempData&) = delete;

  const std::string& Root() const { return root_; }
  // Writes `<root>/<relative>`, creating folders.
  void Write(std::string_view relative, std::string_view content) const;
  // Writes a w×h PNG filled with one colour at `<root>/sprites/<name>.png`.
  void WriteSprite(std::string_view name, int w, int h, Color32 fill) const;
  void WriteScene(std::string_view name, std::string_view json) const;
  void WriteTemplate(std::string_view name, std::string_view json) const;

 private:
  std::string root_;
};

}  // namespace platform::testing
