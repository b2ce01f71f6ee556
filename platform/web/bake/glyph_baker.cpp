/*
 * Loads a font at each pixel size from 1 to kMaxSize and records its metrics and glyph boxes for
 * all of them, but pixel coverage only for the rung sizes. Kerning is added last, because it needs
 * the glyph indices collected during the size loop. The finished bundle is then encoded,
 * compressed and written behind an 8-byte header. The order in which rungs and kerning pairs are
 * appended is part of the format: the decoder rejects a bundle whose rungs or pairs are not
 * strictly ascending.
 */
#include "platform/web/bake/glyph_baker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "platform/text/font_library.h"
#include "platform/text/text_types.h"

namespace platform::web {

namespace {

// Above this, glyphs are scaled up from it: bigger rungs would double the download for text
// sizes only a huge screen uses.
constexpr int kLargestRung = 192;

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// The glyph's coverage read back from the atlas page it was packed into, rows top first.
void AppendCoverage(const text::Glyph& glyph, std::vector<std::uint8_t>& out) {
  // A glyph without a page adds no bytes, which agrees with the 0 x 0 box BakeFont records for it.
  if (glyph.slot.page == nullptr) return;
  const text::AtlasRect& r = glyph.slot.rect;
  for (int row = 0; row < r.height; ++row) {
    // Atlas rows run bottom up, so the read starts at the highest y: a rect at y 10 with height 3
    // is read as 12, 11, 10.
    const int y = r.y + r.height - 1 - row;
    for (int c = 0; c < r.width; ++c) out.push_back(glyph.slot.page->GetPixel(r.x + c, y).a);
  }
}

// FontLibrary keeps FreeType to itself; kerning pairs are read from the file directly in the
// font's own units, which is what FontLibrary::Kerning scales per size.
bool ReadKerning(const std::string& path, const std::vector<std::uint32_t>& indices,
                 GlyphBundle& bundle) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face = nullptr;
  bool ok = FT_New_Face(library, path.c_str(), 0, &face) == 0;
  if (ok) {
    // Set even when the font has no kerning table, in which case the pair list stays empty and the
    // result is still true.
    bundle.unitsPerEm = face->units_per_EM;
    if (FT_HAS_KERNING(face)) {
      std::vector<std::uint32_t> sorted = indices;
      // The sorted, duplicate-free indices make the nested loops emit pairs ordered by left, then
      // right. GlyphBundle::Kerning finds pairs by binary search and relies on that order.
      std::sort(sorted.begin(), sorted.end());
      sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
      for (std::uint32_t left : sorted) {
        for (std::uint32_t right : sorted) {
          // Index 0 is the font's missing glyph, shared by all characters it lacks, so it takes no
          // part in kerning.
          if (left == 0 || right == 0) continue;
          FT_Vector delta{0, 0};
          // Unscaled values are in font units, so the face needs no pixel size set. Zero distances
          // are left out, as a pair that is not found already means 0.
          if (FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &delta) == 0 && delta.x != 0) {
            bundle.kerning.push_back({left, right, static_cast<std::int32_t>(delta.x)});
          }
        }
      }
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return ok;
}

}  // namespace

std::vector<int> DefaultRungSizes() {
  std::vector<int> sizes;
  for (int s = 1; s <= 24; ++s) sizes.push_back(s);
  // Gives 28, 33, 40, 47, 56, 67, 80, 95, 113, 134 and 159. The factor 1.1 ends the loop before
  // 190, which would nearly repeat the 192 added below.
  for (float s = 28.0f; s * 1.1f < static_cast<float>(kLargestRung); s *= 1.19f) {
    sizes.push_back(static_cast<int>(std::lround(s)));
  }
  // The size text runs are measured at, so line heights come out exact.
  sizes.push_back(64);
  sizes.push_back(kLargestRung);
  // 64 was added out of order, and BakeFont's binary search needs the list sorted.
  std::sort(sizes.begin(), sizes.end());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  return sizes;
}

std::vector<char32_t> DefaultCharacters() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  chars.push_back(0xFFFD);
  chars.push_back(GlyphBundle::kMissingGlyph);
  return chars;
}

// `rungSizes` must be ascending. The bundle is reset first and filled as the loop goes, so after a
// failure it holds a partial result that must not be written.
bool BakeFont(const std::string& path, const std::vector<int>& rungSizes,
              const std::vector<char32_t>& characters, GlyphBundle& bundle, std::string* error) {
  bundle = {};
  auto fonts = std::make_unique<text::FontLibrary>();
  if (!fonts->AddFont("font", path, error)) return false;
  bundle.codepoints = characters;
  const std::size_t glyphs = characters.size();
  bundle.boxes.resize(static_cast<std::size_t>(GlyphBundle::kMaxSize) * glyphs);
  bundle.metrics.resize(GlyphBundle::kMaxSize);
  bundle.indices.assign(glyphs, 0);

  for (int size = 1; size <= GlyphBundle::kMaxSize; ++size) {
    text::FontLibrary::SizedFont* sized = fonts->Find("font", size);
    if (sized == nullptr) {
      SetError(error, "cannot size " + path);
      return false;
    }
    bundle.metrics[static_cast<std::size_t>(size - 1)] = {text::FontLibrary::Ascent(*sized),
                                                          text::FontLibrary::Descent(*sized),
                                                          text::FontLibrary::LineHeight(*sized)};
    // Sizes are visited in ascending order, so the rungs come out ascending too.
    const bool rung = std::binary_search(rungSizes.begin(), rungSizes.end(), size);
    GlyphBundle::Rung coverage;
    coverage.size = size;
    for (std::size_t g = 0; g < glyphs; ++g) {
      // The missing-glyph box is what any character the font lacks gives, such as this one
      // from the last private-use plane.
      const char32_t c = characters[g] == GlyphBundle::kMissingGlyph ? 0x10FFFD : characters[g];
      const text::Glyph& glyph = fonts->GlyphFor(*sized, c);
      // A glyph's index is the same at every size, so one size is enough to record it.
      if (size == 64) bundle.indices[g] = glyph.index;
      // Boxes are stored size by size, glyphs within each: with 97 characters, glyph 5 at size 2
      // is box 97 + 5 = 102.
      GlyphBundle::Box& box = bundle.boxes[static_cast<std::size_t>(size - 1) * glyphs + g];
      box.advance = glyph.advance;
      box.left = static_cast<std::int16_t>(glyph.left);
      box.top = static_cast<std::int16_t>(glyph.top);
      box.width = static_cast<std::uint16_t>(glyph.slot.page ? glyph.slot.rect.width : 0);
      box.rows = static_cast<std::uint16_t>(glyph.slot.page ? glyph.slot.rect.height : 0);
      if (rung) {
        // Taken before the pixels are appended, so it marks where this glyph starts. A blank glyph
        // shares its offset with the next one.
        coverage.offsets.push_back(static_cast<std::uint32_t>(coverage.coverage.size()));
        AppendCoverage(glyph, coverage.coverage);
      }
    }
    if (rung) bundle.rungs.push_back(std::move(coverage));
    // Each size rasterises its own glyphs into the atlas; a fresh library keeps memory flat.
    if (size % 32 == 0) {
      // This destroys the sized font and glyphs used above, so it has to stay at the end of the
      // pass; the next pass calls Find again.
      fonts = std::make_unique<text::FontLibrary>();
      fonts->AddFont("font", path, nullptr);
    }
  }
  if (!ReadKerning(path, bundle.indices, bundle)) {
    SetError(error, "cannot read the kerning of " + path);
    return false;
  }
  return true;
}

bool WriteGlyphBundleFile(const GlyphBundle& bundle, const std::string& path, std::string* error) {
  const std::vector<std::uint8_t> raw = EncodeGlyphBundle(bundle);
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  // compressBound gives the worst case, so the buffer fits any outcome. compress2 then sets
  // packedSize to the real length and the vector is cut to it, with 8 bytes kept in front for the
  // header.
  std::vector<std::uint8_t> packed(8 + packedSize);
  if (compress2(packed.data() + 8, &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
      Z_OK) {
    SetError(error, "cannot compress the glyphs for " + path);
    return false;
  }
  packed.resize(8 + packedSize);
  const char magic[4] = {'N', 'G', 'B', 'Z'};
  for (int i = 0; i < 4; ++i) {
    packed[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(magic[i]);
    // The uncompressed size, low byte first: 0x00012345 is stored as 45 23 01 00. The reader needs
    // it to allocate its output before inflating.
    packed[4 + static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>(static_cast<std::uint32_t>(raw.size()) >> (8 * i));
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(packed.data()),
            static_cast<std::streamsize>(packed.size()));
  if (!out) {
    SetError(error, "cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace platform::web
