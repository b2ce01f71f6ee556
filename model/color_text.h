#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"

namespace model {

// The stored form of a colour ("TileColor"): red, green, blue and alpha in the float text form
// of float_text.h, joined by ",". Every writer of a colour value uses this.
std::string FormatColor(const platform::Color& color);

// The first four comma-separated pieces as a colour; further pieces are ignored. nullopt when
// there are fewer than four pieces or one of the four is not a number.
std::optional<platform::Color> ParseColor(std::string_view text);

}  // namespace model
