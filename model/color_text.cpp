/*
 * Converts colours to and from comma-separated text, leaving each number to the float text
 * functions, so an empty or non-finite component makes the whole colour unreadable.
 */
#include "model/color_text.h"

#include <array>

#include "model/float_text.h"

namespace model {

std::optional<platform::Color> ParseColor(std::string_view text) {
  std::array<float, 4> components{};
  for (float& component : components) {
    const std::size_t comma = text.find(',');
    const std::optional<float> value = ParseFloat(text.substr(0, comma));
    if (!value) return std::nullopt;
    component = *value;
    // The last piece has no comma after it: "1,0,0" stops at the third component and gives
    // nullopt, while "1,0,0,1,9" never looks at the 9.
    if (comma == std::string_view::npos) {
      text = {};
      // Ran out of pieces: only fine after the fourth.
      if (&component != &components.back()) return std::nullopt;
    } else {
      text.remove_prefix(comma + 1);
    }
  }
  return platform::Color{components[0], components[1], components[2], components[3]};
}

std::string FormatColor(const platform::Color& color) {
  std::string text;
  for (const float component : {color.r, color.g, color.b, color.a}) {
    if (!text.empty()) text += ',';
    AppendFloat(text, component);
  }
  return text;
}

}  // namespace model
