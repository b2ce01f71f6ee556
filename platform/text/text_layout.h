#pragma once

#include <string_view>
#include <vector>

#include "platform/text/font_library.h"
#include "platform/text/text_types.h"

namespace platform::text {

// Text drawing for every backend, so the software and the GPU renderer place glyphs alike.
//
//   FontLibrary fonts;
//   fonts.AddFontDirectory(dataRoot + "/fonts");
//   std::vector<GlyphQuad> quads;                 // keep it between frames
//   LayoutText(fonts, {"DejaVuSans-Bold", 48, Align::Center}, "12 3", quads);
//   for (const GlyphQuad& q : quads) draw q.source of *q.atlas at anchor + (q.x0, q.y0)
//
// The text is UTF-8 (malformed bytes show as U+FFFD); '\n' starts a new line one line height
// further down, '\r' and other control characters are skipped. Each line is aligned on its
// own against the anchor. Kerning from the font applies between neighbouring glyphs.

// Replaces the contents of `quads` with the glyphs of `text`, one quad per visible glyph in
// text order. Once the glyphs have been seen and `quads` has grown to size, this allocates
// nothing. Returns false, leaving `quads` empty, when the font is unknown. `metrics`, when
// given, receives what MeasureText would.
bool LayoutText(FontLibrary& fonts, const TextStyle& style, std::string_view text,
                std::vector<GlyphQuad>& quads, TextMetrics* metrics = nullptr);

// The size of `text` as LayoutText would place it. Returns false, with zero metrics, when
// the font is unknown.
bool MeasureText(FontLibrary& fonts, const TextStyle& style, std::string_view text,
                 TextMetrics& metrics);

}  // namespace platform::text
