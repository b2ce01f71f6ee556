#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/glyph_atlas.h"
#include "platform/text/text_types.h"

namespace platform::text {

// One rasterised glyph at one pixel size. Offsets are in pixels from the pen position on the
// baseline, y upwards; `advance` is in 1/64 pixels.
struct Glyph {
  std::uint32_t index = 0;  // the font's glyph index, used for kerning
  int left = 0;             // from the pen to the bitmap's left column
  int top = 0;              // from the baseline up to the bitmap's top row
  int advance = 0;
  GlyphAtlas::Slot slot;  // no page for blank glyphs such as the space
};

// The fonts the game draws with, each rasterised on demand at any pixel size into one shared
// GlyphAtlas. A glyph is rasterised the first time it is asked for at a size; from then on
// looking it up allocates nothing, so a steady frame of already seen texts is free of heap
// work. Every distinct pixel size rasterises glyphs of its own and keeps them as long as the
// library, so text whose size animates should be laid out at a few fixed sizes and scaled when
// drawn; TrimCache() bounds what a long run keeps. Fonts are referred to by name; an empty name
// means the default font. Not thread-safe: use from the main thread.
class FontLibrary {
 public:
  explicit FontLibrary(int atlasPageSize = 512);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Registers the font file at `path` under `name`. Returns false, with a message naming the
  // file in `*error` when given, if the file is missing or not a font; nothing is registered
  // then. Registering a name again replaces the earlier font.
  bool AddFont(std::string name, const std::string& path, std::string* error = nullptr);
  // Registers every .ttf and .otf file in `directory` under its file name without extension
  // (data/fonts/DejaVuSans-Bold.ttf is "DejaVuSans-Bold"). Returns how many were added;
  // problems are appended to `*error`, one line each.
  int AddFontDirectory(const std::string& directory, std::string* error = nullptr);

  bool HasFont(std::string_view name) const;
  // The font an empty name refers to: the first one registered unless set here. Returns
  // false, changing nothing, for an unknown name.
  bool SetDefaultFont(std::string_view name);
  const std::string& DefaultFont() const { return defaultFont_; }

  // A font at one pixel size, for the layout. nullptr when the name is unknown.
  struct SizedFont;
  SizedFont* Find(std::string_view name, int pixelSize);
  // The glyph for `codepoint`; a character the font lacks gives its missing-glyph box.
  const Glyph& GlyphFor(SizedFont& font, char32_t codepoint);
  // Extra advance in 1/64 pixels between two glyphs, from the font's kerning table.
  int Kerning(const SizedFont& font, std::uint32_t leftIndex, std::uint32_t rightIndex) const;
  // Line metrics in pixels: ascent above the baseline, descent below it (positive), and the
  // distance between baselines.
  static float Ascent(const SizedFont& font);
  static float Descent(const SizedFont& font);
  static float LineHeight(const SizedFont& font);

  const GlyphAtlas& Atlas() const { return atlas_; }

  // Text at ever new sizes (a window resized again and again, hostile scene files) would grow
  // the atlas without end. Past `maxAtlasBytes` every rasterised glyph is forgotten and
  // rasterised again on demand. Call between frames only: glyphs, slots and SizedFont
  // pointers handed out before are invalid afterwards. True when it trimmed.
  static constexpr std::size_t kAtlasBudgetBytes = std::size_t{32} * 1024 * 1024;
  bool TrimCache(std::size_t maxAtlasBytes = kAtlasBudgetBytes);

 private:
  struct Face;

  std::unique_ptr<Face> OpenFace(const std::string& path, std::string* error);
  // Whether a file of the font folder is one of this library's fonts (the folder scan is shared).
  static bool IsFontFile(const std::filesystem::path& file);

  // FT_Library, kept opaque so users need no FreeType headers; the browser's baked library
  // defines the same class without FreeType and never touches it.
  [[maybe_unused]] void* library_ = nullptr;
  std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
  std::string defaultFont_;
  GlyphAtlas atlas_;
};

}  // namespace platform::text
