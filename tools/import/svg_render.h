#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gray_image.h"

namespace nonogram::import {

// Renders an SVG document, anti-aliased, scaled to fit a square of `pixels`
// (keeping its aspect). "currentColor" is drawn black. Returns nothing and
// fills `error` when the document cannot be parsed or rendered.
std::optional<GrayImage> RenderSvg(std::string_view svg, int pixels, std::string* error);

}  // namespace nonogram::import
