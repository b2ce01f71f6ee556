#pragma once

#include <array>
#include <string_view>

namespace model {

// One int setting in the preference store: 1 = on, anything else off, missing = the default.
struct Setting {
  std::string_view Key;
  int Default;
  bool* Field;  // the ApplicationModel field it fills
};

// The twelve settings in the order LoadOptions reads them.
const std::array<Setting, 12>& Settings();

}  // namespace model
