/*
 * Turns UTF-8 text into glyph rectangles and block measurements. Drawing and measuring share one
 * walk, so their metrics agree; MeasureText just passes no quad list. The walk places glyphs
 * left-aligned from the first baseline, shifts each line sideways once its width is known, and
 * moves the whole block vertically at the end, when the line count is known.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/utf8.h"

namespace platform::text {

namespace {

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// 26.6 fixed point to whole pixels, rounding halves up.
int RoundFixed(long value) {
  // 95 gives 1 and 96 gives 2; the shift rounds down, so -32 gives 0.
  return static_cast<int>((value + 32) >> 6);
}

float HorizontalShift(Align align, long lineAdvance) {
  switch (align) {
    case Align::Left:
      return 0.0f;
    case Align::Center:
      // Dividing by 128 converts 1/64 pixels and halves in one step: 640 shifts by -5.
      return -std::round(static_cast<float>(lineAdvance) / 128.0f);
    case Align::Right:
      return -static_cast<float>(RoundFixed(lineAdvance));
  }
  return 0.0f;
}

float VerticalShift(VerticalAnchor anchor, const TextMetrics& m) {
  // Distance from the first baseline down to the block's bottom: descent 5 and three lines of 20
  // give 45. With ascent 15, Middle then moves the block up by 15.
  const float below = m.descent + static_cast<float>(m.lines - 1) * m.lineHeight;
  switch (anchor) {
    case VerticalAnchor::Baseline:
      return 0.0f;
    case VerticalAnchor::Top:
      return -std::round(m.ascent);
    case VerticalAnchor::Middle:
      return -std::round((m.ascent - below) / 2.0f);
    case VerticalAnchor::Bottom:
      return std::round(below);
  }
  return 0.0f;
}

// Walks the text once, measuring it and, when `quads` is given, placing its glyphs.
bool Run(FontLibrary& fonts, const TextStyle& style, std::string_view text,
         std::vector<GlyphQuad>* quads, TextMetrics& metrics) {
  metrics = {};
  if (quads != nullptr) quads->clear();
  FontLibrary::SizedFont* font = fonts.Find(style.font, style.pixelSize);
  if (font == nullptr) return false;

  metrics.ascent = FontLibrary::Ascent(*font);
  metrics.descent = FontLibrary::Descent(*font);
  metrics.lineHeight = FontLibrary::LineHeight(*font);

  // Kept unrounded and rounded only when a quad is placed, so errors do not add up along a line.
  long pen = 0;  // 1/64 pixels from the line's start
  long widest = 0;
  std::uint32_t previous = 0;
  int line = 0;
  std::size_t lineStart = 0;
  float baseline = 0.0f;

  // Must run before pen and lineStart are reset, as it needs the finished line's width and first
  // quad.
  const auto finishLine = [&] {
    widest = std::max(widest, pen);
    if (quads == nullptr) return;
    const float shift = HorizontalShift(style.align, pen);
    if (shift == 0.0f) return;
    for (std::size_t i = lineStart; i < quads->size(); ++i) {
      (*quads)[i].x0 += shift;
      (*quads)[i].x1 += shift;
    }
  };

  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = DecodeUtf8(text, pos);
    if (c == '\n') {
      finishLine();
      ++line;
      pen = 0;
      previous = 0;
      baseline = -std::round(static_cast<float>(line) * metrics.lineHeight);
      if (quads != nullptr) lineStart = quads->size();
      continue;
    }
    // previous is left alone, so the glyphs on either side still kern.
    if (IsControl(c)) continue;

    const Glyph& glyph = fonts.GlyphFor(*font, c);
    if (previous != 0) pen += fonts.Kerning(*font, previous, glyph.index);
    previous = glyph.index;
    if (quads != nullptr && glyph.slot.page != nullptr) {
      const AtlasRect& r = glyph.slot.rect;
      const float x0 = static_cast<float>(RoundFixed(pen) + glyph.left);
      const float y1 = baseline + static_cast<float>(glyph.top);
      quads->push_back({glyph.slot.page, r, x0, y1 - static_cast<float>(r.height),
                        x0 + static_cast<float>(r.width), y1});
    }
    pen += glyph.advance;
  }
  // The last line has no newline to finish it; empty text still counts as one line of zero width.
  finishLine();

  metrics.lines = line + 1;
  metrics.width = static_cast<float>(RoundFixed(widest));
  metrics.height = metrics.ascent + metrics.descent + static_cast<float>(line) * metrics.lineHeight;

  if (quads != nullptr) {
    const float shift = VerticalShift(style.vertical, metrics);
    if (shift != 0.0f) {
      for (GlyphQuad& q : *quads) {
        q.y0 += shift;
        q.y1 += shift;
      }
    }
  }
  return true;
}

}  // namespace

bool LayoutText(FontLibrary& fonts, const TextStyle& style, std::string_view text,
                std::vector<GlyphQuad>& quads, TextMetrics* metrics) {
  TextMetrics measured;
  const bool ok = Run(fonts, style, text, &quads, measured);
  if (metrics != nullptr) *metrics = measured;
  return ok;
}

bool MeasureText(FontLibrary& fonts, const TextStyle& style, std::string_view text,
                 TextMetrics& metrics) {
  return Run(fonts, style, text, nullptr, metrics);
}

}  // namespace platform::text
