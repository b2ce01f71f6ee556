#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::web {

// The glyphs of one font as the native FreeType rasteriser makes them, baked ahead of time
// because the browser build has no FreeType. For every pixel size from 1 to kBundleMaxSize it
// keeps the line metrics and each glyph's box and advance, so text is laid out exactly as on
// the desktop at any size. Coverage bitmaps are kept for a ladder of sizes only (all sizes
// would be tens of megabytes); a size between two rungs is drawn from the next larger rung,
// scaled into the glyph's true box.
//
// On disk: the encoded bundle compressed with zlib ("<font>.glyphs" in the web data package).
struct GlyphBundle {
  static constexpr int kMaxSize = 512;
  // Stands for the font's missing-glyph box in `codepoints`.
  static constexpr char32_t kMissingGlyph = 0xFFFFFFFF;

  struct Metrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
  };
  // A glyph at one size, as FontLibrary::GlyphFor reports it; `width` x `rows` is its bitmap.
  struct Box {
    std::int32_t advance = 0;  // 1/64 pixels
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::uint16_t width = 0;
    std::uint16_t rows = 0;
  };
  // Coverage of every glyph at one size, rows top first, glyph after glyph.
  struct Rung {
    int size = 0;
    std::vector<std::uint32_t> offsets;  // where each glyph's bitmap starts in `coverage`
    std::vector<std::uint8_t> coverage;
  };
  struct KernPair {
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::int32_t unscaled = 0;  // font units
  };

  int unitsPerEm = 0;
  std::vector<char32_t> codepoints;    // glyph slot -> character
  std::vector<std::uint32_t> indices;  // glyph slot -> the font's glyph index
  std::vector<Metrics> metrics;        // [size - 1]
  std::vector<Box> boxes;              // [(size - 1) * glyph count + slot]
  std::vector<Rung> rungs;             // ascending sizes
  std::vector<KernPair> kerning;       // sorted by (left, right)

  int GlyphCount() const { return static_cast<int>(codepoints.size()); }
  const Box& BoxAt(int size, int slot) const {
    return boxes[static_cast<std::size_t>(size - 1) * codepoints.size() +
                 static_cast<std::size_t>(slot)];
  }
  // The slot of a character, or -1.
  int SlotOf(char32_t codepoint) const;
  // Kerning between two glyph indices at `size`, in 1/64 pixels, as FontLibrary::Kerning.
  int Kerning(std::uint32_t left, std::uint32_t right, int size) const;
  // The coverage of `slot` at `size` into `out` (BoxAt(size, slot) sized, rows top first).
  void CoverageAt(int size, int slot, std::vector<std::uint8_t>& out) const;
};

// The uncompressed bytes and back. Decode rejects anything inconsistent (with a reason), so a
// damaged file gives no text rather than a crash.
std::vector<std::uint8_t> EncodeGlyphBundle(const GlyphBundle& bundle);
bool DecodeGlyphBundle(std::span<const std::uint8_t> bytes, GlyphBundle& bundle,
                       std::string* error = nullptr);

// A file as written by the baker: zlib around the encoded bundle.
bool ReadGlyphBundleFile(const std::string& path, GlyphBundle& bundle,
                         std::string* error = nullptr);

}  // namespace platform::web
