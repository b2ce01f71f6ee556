// FontLibrary for the browser build, where FreeType is not available: the same interface over
// glyph bundles baked ahead of time by the native FontLibrary (see glyph_bundle.h). Fonts are
// "<name>.glyphs" files; metrics, advances, glyph boxes and kerning are the native ones at every
// size, and glyph coverage is the native one at the bundle's rung sizes.
#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/text/font_library.h"
#include "platform/web/glyph_bundle.h"

namespace platform::text {

// One font at one pixel size, with the glyphs asked for so far. It is owned by its Face, and the
// map's nodes do not move when it grows, so references returned by GlyphFor survive later
// insertions.
struct FontLibrary::SizedFont {
  Face* face = nullptr;
  int pixelSize = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

struct FontLibrary::Face {
  web::GlyphBundle bundle;
  // Slot of the missing-glyph box, or -1 when the bundle has none.
  int missingSlot = -1;
  std::unordered_map<int, std::unique_ptr<SizedFont>> sizes;
};

namespace {
// Shared by all fonts and overwritten whenever GlyphFor meets a glyph it has not cached, so
// GlyphFor must not run on two threads at once.
std::vector<std::uint8_t> gCoverage;  // scratch for one glyph's bitmap
}

FontLibrary::FontLibrary(int atlasPageSize) : atlas_(atlasPageSize) {}

// Defined here, where Face and SizedFont are complete, because their unique_ptrs need the full
// types to delete them.
FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontLibrary::Face> FontLibrary::OpenFace(const std::string& path,
                                                         std::string* error) {
  auto face = std::make_unique<Face>();
  std::string why;
  if (!web::ReadGlyphBundleFile(path, face->bundle, &why)) {
    if (error != nullptr) *error = "cannot load font " + path + ": " + why;
    return nullptr;
  }
  face->missingSlot = face->bundle.SlotOf(web::GlyphBundle::kMissingGlyph);
  return face;
}

// The first font added becomes the default, and its name is copied before the move below empties
// it. Adding an existing name replaces that face and destroys its sized fonts, so pointers from
// Find to them dangle. A failed load changes nothing.
bool FontLibrary::AddFont(std::string name, const std::string& path, std::string* error) {
  std::unique_ptr<Face> face = OpenFace(path, error);
  if (face == nullptr) return false;
  if (defaultFont_.empty()) defaultFont_ = name;
  faces_.insert_or_assign(std::move(name), std::move(face));
  return true;
}

bool FontLibrary::IsFontFile(const std::filesystem::path& file) {
  return file.extension() == ".glyphs";
}

// An empty name means the default font, and an unknown name gives null. The returned pointer lasts
// until TrimCache empties the cache or the font is replaced.
FontLibrary::SizedFont* FontLibrary::Find(std::string_view name, int pixelSize) {
  const auto faceIt = faces_.find(name.empty() ? std::string_view(defaultFont_) : name);
  if (faceIt == faces_.end()) return nullptr;
  Face& face = *faceIt->second;
  // Metrics and boxes are indexed by size - 1, so the size must stay within 1 and the bundle's
  // maximum: 0 becomes 1.
  pixelSize = std::clamp(pixelSize, 1, std::min(kMaxPixelSize, web::GlyphBundle::kMaxSize));
  const auto sizeIt = face.sizes.find(pixelSize);
  if (sizeIt != face.sizes.end()) return sizeIt->second.get();
  auto sized = std::make_unique<SizedFont>();
  sized->face = &face;
  sized->pixelSize = pixelSize;
  SizedFont* result = sized.get();
  face.sizes.emplace(pixelSize, std::move(sized));
  return result;
}

// Drops everything or nothing. Cached glyphs hold atlas slots, so they must go together with the
// atlas contents. After true, the caller has to call Find again and drop any Glyph references.
bool FontLibrary::TrimCache(std::size_t maxAtlasBytes) {
  if (atlas_.Bytes() <= maxAtlasBytes) return false;
  for (auto& [name, face] : faces_) face->sizes.clear();
  atlas_.Clear();
  return true;
}

const Glyph& FontLibrary::GlyphFor(SizedFont& font, char32_t codepoint) {
  const auto it = font.glyphs.find(codepoint);
  if (it != font.glyphs.end()) return it->second;
  const web::GlyphBundle& bundle = font.face->bundle;
  int slot = bundle.SlotOf(codepoint);
  // Characters the bundle lacks are drawn as the missing-glyph box, but cached under their own
  // code point, so the linear search runs once for each.
  if (slot < 0 || codepoint == web::GlyphBundle::kMissingGlyph) slot = font.face->missingSlot;
  Glyph glyph;
  if (slot < 0) {
    // Without even that box, the glyph is an empty gap of half the pixel size: at 20 px the
    // advance is 640, ten pixels in 64ths.
    glyph.advance = font.pixelSize * 32;
  } else {
    const web::GlyphBundle::Box& box = bundle.BoxAt(font.pixelSize, slot);
    glyph.index = bundle.indices[static_cast<std::size_t>(slot)];
    glyph.left = box.left;
    glyph.top = box.top;
    glyph.advance = box.advance;
    bundle.CoverageAt(font.pixelSize, slot, gCoverage);
    // CoverageAt packs rows without padding, so the stride equals the box width.
    glyph.slot = atlas_.Add(box.width, box.rows, gCoverage.data(), box.width);
  }
  return font.glyphs.emplace(codepoint, glyph).first->second;
}

// Takes the glyph indices from Glyph::index, not code points. The result is in 64ths of a pixel.
int FontLibrary::Kerning(const SizedFont& font, std::uint32_t leftIndex,
                         std::uint32_t rightIndex) const {
  return font.face->bundle.Kerning(leftIndex, rightIndex, font.pixelSize);
}

float FontLibrary::Ascent(const SizedFont& font) {
  return font.face->bundle.metrics[static_cast<std::size_t>(font.pixelSize - 1)].ascent;
}

float FontLibrary::Descent(const SizedFont& font) {
  return font.face->bundle.metrics[static_cast<std::size_t>(font.pixelSize - 1)].descent;
}

float FontLibrary::LineHeight(const SizedFont& font) {
  return font.face->bundle.metrics[static_cast<std::size_t>(font.pixelSize - 1)].lineHeight;
}

}  // namespace platform::text
