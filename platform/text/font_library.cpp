/*
 * Loads scalable fonts into FreeType faces and turns their characters into atlas bitmaps on
 * demand. AddFont opens a face and keeps it by name; Find returns that face's entry for one pixel
 * size, creating it when absent, and GlyphFor fills the entry's glyph map, copying bitmaps into
 * the shared atlas. All sizes of a font share one FreeType face whose current size changes between
 * requests, so size-dependent code sets it first.
 */
#include "platform/text/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/file_reader.h"

namespace platform::text {

struct FontLibrary::SizedFont {
  Face* face = nullptr;
  int pixelSize = 0;
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineHeight = 0.0f;
  // References to mapped glyphs survive rehashing, so those GlyphFor returned stay valid while
  // later calls add more.
  std::unordered_map<char32_t, Glyph> glyphs;
};

struct FontLibrary::Face {
  // The font file; FreeType reads from it for as long as the face lives.
  std::string bytes;
  FT_Face face = nullptr;
  std::string path;
  bool hasKerning = false;
  std::unordered_map<int, std::unique_ptr<SizedFont>> sizes;

  // The body runs before the members are destroyed, so FreeType lets go of the face while bytes
  // still exists.
  ~Face() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

namespace {

FT_Library AsLibrary(void* library) {
  return static_cast<FT_Library>(library);
}

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

}  // namespace

FontLibrary::FontLibrary(int atlasPageSize) : atlas_(atlasPageSize) {
  FT_Library library = nullptr;
  // On failure library_ stays null and OpenFace reports an error for each font instead.
  if (FT_Init_FreeType(&library) == 0) library_ = library;
}

FontLibrary::~FontLibrary() {
  faces_.clear();  // faces before the library that made them
  if (library_ != nullptr) FT_Done_FreeType(AsLibrary(library_));
}

std::unique_ptr<FontLibrary::Face> FontLibrary::OpenFace(const std::string& path,
                                                         std::string* error) {
  if (library_ == nullptr) {
    SetError(error, "cannot load font " + path + ": FreeType did not start");
    return nullptr;
  }
  auto face = std::make_unique<Face>();
  // Through the game's one file reader, so a packaged build can serve fonts as well.
  std::string why;
  std::optional<std::string> bytes = Files().Read(path, &why);
  if (!bytes) {
    SetError(error, "cannot load font " + path + ": " +
                        (Files().KindOf(path) == FileReader::Kind::Missing ? "no such file" : why));
    return nullptr;
  }
  // Moved in before the face is opened, because FreeType keeps this pointer instead of copying the
  // data; the Face is on the heap, so handing over its unique_ptr does not move the bytes.
  face->bytes = std::move(*bytes);
  const FT_Error rc =
      FT_New_Memory_Face(AsLibrary(library_), reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                         static_cast<FT_Long>(face->bytes.size()), 0, &face->face);
  if (rc != 0) {
    // Keeps the destructor from closing a face that was never opened.
    face->face = nullptr;
    SetError(error, "cannot load font " + path + ": not a font file (FreeType error " +
                        std::to_string(rc) + ")");
    return nullptr;
  }
  if (!FT_IS_SCALABLE(face->face)) {
    SetError(error, "cannot load font " + path + ": not a scalable font");
    return nullptr;
  }
  face->path = path;
  face->hasKerning = FT_HAS_KERNING(face->face);
  return face;
}

bool FontLibrary::AddFont(std::string name, const std::string& path, std::string* error) {
  std::unique_ptr<Face> face = OpenFace(path, error);
  if (face == nullptr) return false;
  // Set only after the file has opened, so a bad file never becomes the default, and before name
  // is moved from below.
  if (defaultFont_.empty()) defaultFont_ = name;
  // Replacing a name destroys the old Face with its SizedFonts, so pointers Find gave out for it
  // dangle; its bitmaps stay in the atlas until TrimCache clears it.
  faces_.insert_or_assign(std::move(name), std::move(face));
  return true;
}

bool FontLibrary::IsFontFile(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ttf" || ext == ".otf";
}

FontLibrary::SizedFont* FontLibrary::Find(std::string_view name, int pixelSize) {
  const auto faceIt = faces_.find(name.empty() ? std::string_view(defaultFont_) : name);
  if (faceIt == faces_.end()) return nullptr;
  Face& face = *faceIt->second;
  // Clamped before the lookup, so requests for 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);

  const auto sizeIt = face.sizes.find(pixelSize);
  if (sizeIt != face.sizes.end()) return sizeIt->second.get();

  auto sized = std::make_unique<SizedFont>();
  sized->face = &face;
  sized->pixelSize = pixelSize;
  if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
    const FT_Size_Metrics& m = face.face->size->metrics;
    // FreeType gives 1/64 pixels with the descender normally negative: 1536 becomes an ascent of
    // 24, and -384 a descent of 6.
    sized->ascent = static_cast<float>(m.ascender) / 64.0f;
    sized->descent = static_cast<float>(-m.descender) / 64.0f;
    sized->lineHeight = static_cast<float>(m.height) / 64.0f;
  }
  // Also reached when setting the size failed, as lineHeight is then still 0; size 50 gets ascent
  // 40 and descent 10.
  if (sized->lineHeight <= 0.0f) {
    // A font without usable metrics still gets a sensible line.
    sized->ascent = static_cast<float>(pixelSize) * 0.8f;
    sized->descent = static_cast<float>(pixelSize) * 0.2f;
    sized->lineHeight = static_cast<float>(pixelSize);
  }
  SizedFont* result = sized.get();
  face.sizes.emplace(pixelSize, std::move(sized));
  return result;
}

bool FontLibrary::TrimCache(std::size_t maxAtlasBytes) {
  if (atlas_.Bytes() <= maxAtlasBytes) return false;
  // Cached glyphs point into atlas pages, so they must go together with the pages; the faces stay
  // open and no file is read again.
  for (auto& [name, face] : faces_) face->sizes.clear();
  atlas_.Clear();
  return true;
}

const Glyph& FontLibrary::GlyphFor(SizedFont& font, char32_t codepoint) {
  const auto it = font.glyphs.find(codepoint);
  if (it != font.glyphs.end()) return it->second;

  Glyph glyph;
  FT_Face face = font.face->face;
  bool rendered = false;
  // Faces are shared between sizes, so the size is set again before every rasterisation.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixelSize)) == 0) {
    glyph.index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint));
    // Embedded bitmaps are ignored so that the outline is rendered, and only 8-bit grey is
    // accepted because the atlas reads one coverage byte per pixel.
    rendered = FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) == 0 &&
               face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    // The font has the character but could not render it, so try its missing-glyph box; with index
    // 0 that box has just failed.
    if (!rendered && glyph.index != 0) {
      glyph.index = 0;
      rendered = FT_Load_Glyph(face, 0, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP) == 0 &&
                 face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    }
  }
  if (rendered) {
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<int>(slot->advance.x);
    // The atlas copies the pixels, which is needed because the next load overwrites the face's
    // glyph slot.
    glyph.slot = atlas_.Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                            bitmap.buffer, bitmap.pitch);
  } else {
    // Nothing drawable: leave a blank half an em wide rather than nothing at all.
    glyph.index = 0;
    // In 1/64 pixels: size 20 gives 640, which is 10 pixels.
    glyph.advance = font.pixelSize * 32;
  }
  // Blanks are cached too, so a character that failed is not tried again on each lookup.
  return font.glyphs.emplace(codepoint, glyph).first->second;
}

int FontLibrary::Kerning(const SizedFont& font, std::uint32_t leftIndex,
                         std::uint32_t rightIndex) const {
  if (!font.face->hasKerning || leftIndex == 0 || rightIndex == 0) return 0;
  FT_Vector delta{0, 0};
  // Unscaled units do not depend on the face's current size, which other sizes may have set.
  if (FT_Get_Kerning(font.face->face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &delta) != 0) {
    return 0;
  }
  const double unitsPerEm = font.face->face->units_per_EM;
  if (unitsPerEm <= 0) return 0;
  // With 2048 units per em, -100 units at size 32 give -100/64 pixels.
  return static_cast<int>(
      std::lround(static_cast<double>(delta.x) * font.pixelSize * 64.0 / unitsPerEm));
}

float FontLibrary::Ascent(const SizedFont& font) {
  return font.ascent;
}

float FontLibrary::Descent(const SizedFont& font) {
  return font.descent;
}

float FontLibrary::LineHeight(const SizedFont& font) {
  return font.lineHeight;
}

}  // namespace platform::text
