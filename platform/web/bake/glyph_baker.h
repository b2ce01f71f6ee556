#pragma once

#include <string>
#include <vector>

#include "platform/web/glyph_bundle.h"

namespace platform::web {

// The sizes whose coverage a bundle keeps: every size up to 24 px (small text is where scaling
// shows most), then steps of about a sixth, up to the largest size rasterised.
std::vector<int> DefaultRungSizes();

// The characters a bundle holds: printable ASCII, the replacement character and the font's
// missing-glyph box.
std::vector<char32_t> DefaultCharacters();

// Bakes the font file at `path` through the native FontLibrary (the same rasteriser the
// desktop and the headless screenshots use). False with a reason when the font cannot be read.
bool BakeFont(const std::string& path, const std::vector<int>& rungSizes,
              const std::vector<char32_t>& characters, GlyphBundle& bundle, std::string* error);

// Writes the bundle compressed, as ReadGlyphBundleFile reads it.
bool WriteGlyphBundleFile(const GlyphBundle& bundle, const std::string& path, std::string* error);

}  // namespace platform::web
