/*
 * Lays the pictures out on a grid of fixed-size tiles, draws them with cairo and writes the result
 * as a PNG. The image size is computed first from the entry count, since the surface cannot grow
 * later. Each tile then gets its picture and two centred caption lines, the second shortened to
 * fit. Fonts come from a cache that lives as long as the process, so repeated sheets from one
 * folder share the same faces.
 */
#include "tools/contact_sheet.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>

namespace levels_tool {

namespace {

constexpr int kColumns = 8;
constexpr double kThumbnail = 160.0;  // picture side in pixels, whatever the grid size
constexpr double kMargin = 24.0;
constexpr double kGap = 20.0;
constexpr double kCaption = 40.0;  // two caption lines under each picture
constexpr double kTitle = 44.0;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// The game's own fonts, loaded once per run and kept for it, so sheets look the same on every
// machine and no system font lookup is involved.
struct SheetFonts {
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;
};

// Returns null when the file cannot be opened or wrapped. The cairo face keeps using the FreeType
// face without owning it, so on success the FreeType face must stay open, and only the failure
// path closes it.
cairo_font_face_t* LoadFace(FT_Library library, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
  cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_status(cairo_face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairo_face);
    FT_Done_Face(face);
    return nullptr;
  }
  return cairo_face;
}

const SheetFonts& FontsFrom(const std::string& folder) {
  static FT_Library library = nullptr;
  static const bool library_ready = FT_Init_FreeType(&library) == 0;
  static std::map<std::string, SheetFonts> by_folder;
  // A folder is entered on its first request even if loading then fails, so later calls get the
  // same null faces without trying the disk again. Map nodes do not move, so returned references
  // stay valid as folders are added.
  auto [it, fresh] = by_folder.try_emplace(folder);
  if (fresh && library_ready && !folder.empty()) {
    it->second.regular = LoadFace(library, folder + "/DejaVuSans.ttf");
    it->second.bold = LoadFace(library, folder + "/DejaVuSans-Bold.ttf");
    // Only the weight is lost when the bold file alone is unreadable; if both are, both stay null
    // and SelectFont picks a system font.
    if (it->second.bold == nullptr) it->second.bold = it->second.regular;
  }
  return it->second;
}

// Falls back to cairo's own font choice when the shipped font cannot be read.
void SelectFont(cairo_t* cr, cairo_font_face_t* face, bool bold) {
  if (face != nullptr) {
    cairo_set_font_face(cr, face);
  } else {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
}

// Shortens `text` with a trailing ellipsis until it fits `width`.
std::string FitText(cairo_t* cr, std::string text, double width) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  if (extents.x_advance <= width) return text;
  while (!text.empty()) {
    text.pop_back();
    std::string shown = text + "...";
    cairo_text_extents(cr, shown.c_str(), &extents);
    if (extents.x_advance <= width) return shown;
  }
  return text;
}

void DrawCentred(cairo_t* cr, const std::string& text, double centre_x, double baseline) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Centres on the advance width, the same measure FitText limits, so a fitted text stays inside
  // its width.
  cairo_move_to(cr, centre_x - extents.x_advance / 2.0, baseline);
  cairo_show_text(cr, text.c_str());
}

void DrawPicture(cairo_t* cr, const SquarePicture& picture, double x, double y) {
  // Keeps the division below valid for an empty picture, which is then drawn as a white square
  // with border lines only.
  const int size = std::max(picture.Size(), 1);
  const double cell = kThumbnail / size;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, x, y, kThumbnail, kThumbnail);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
  for (int c = 0; c < picture.Size(); ++c) {
    for (int r = 0; r < picture.Size(); ++r) {
      if (picture.Filled(c, r)) cairo_rectangle(cr, x + c * cell, y + r * cell, cell, cell);
    }
  }
  // The filled cells were collected into one path, so a single fill paints them all in the same
  // colour.
  cairo_fill(cr);
  // Thin lines between cells, heavier every five like the board's guides.
  for (int i = 0; i <= picture.Size(); ++i) {
    const bool major = i % 5 == 0;
    cairo_set_source_rgba(cr, 0.45, 0.5, 0.6, major ? 0.9 : 0.45);
    cairo_set_line_width(cr, major ? 1.2 : 0.6);
    cairo_move_to(cr, x + i * cell, y);
    cairo_line_to(cr, x + i * cell, y + kThumbnail);
    cairo_move_to(cr, x, y + i * cell);
    cairo_line_to(cr, x + kThumbnail, y + i * cell);
    cairo_stroke(cr);
  }
}

}  // namespace

bool WriteContactSheet(const std::string& title, const std::vector<SheetEntry>& entries,
                       const std::string& png_path, const std::string& fonts_folder,
                       std::string& error) {
  const SheetFonts& fonts = FontsFrom(fonts_folder);
  const int count = static_cast<int>(entries.size());
  // Fewer than eight entries narrow the sheet to fit them, and an empty list still counts as one
  // column, which keeps the divisions by the column count valid.
  const int columns = std::clamp(count, 1, kColumns);
  // Rounds up: 17 entries in 8 columns give (17 + 7) / 8 = 3 rows.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const double cell_width = kThumbnail + kGap;
  const double cell_height = kThumbnail + kCaption + kGap;
  // Every tile includes a trailing gap, so the last one is taken off again. Eight columns give 48
  // + 8 * 180 - 20 = 1468 pixels.
  const int width = static_cast<int>(kMargin * 2 + columns * cell_width - kGap);
  const int height = static_cast<int>(kMargin * 2 + kTitle + rows * cell_height - kGap);

  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  // Cairo returns an error surface rather than null, so the status has to be asked for.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
            " picture for " + png_path;
    return false;
  }
  std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
  cairo_t* cr = context.get();

  cairo_set_source_rgb(cr, 0.93, 0.94, 0.96);
  cairo_paint(cr);

  SelectFont(cr, fonts.bold, true);
  cairo_set_font_size(cr, 22);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  cairo_move_to(cr, kMargin, kMargin + 24);
  cairo_show_text(cr, title.c_str());

  for (int i = 0; i < count; ++i) {
    const SheetEntry& entry = entries[static_cast<std::size_t>(i)];
    const double x = kMargin + (i % columns) * cell_width;
    const double y = kMargin + kTitle + (i / columns) * cell_height;
    DrawPicture(cr, entry.picture, x, y);

    const double centre = x + kThumbnail / 2.0;
    SelectFont(cr, fonts.bold, true);
    cairo_set_font_size(cr, 14);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
    DrawCentred(cr, "#" + std::to_string(entry.level_number), centre, y + kThumbnail + 17);
    SelectFont(cr, fonts.regular, false);
    cairo_set_font_size(cr, 12);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
    // Tiles repeat every 180 pixels and the text may take 176, which leaves at least 4 pixels
    // between neighbouring captions.
    DrawCentred(cr, FitText(cr, entry.id, kThumbnail + kGap - 4), centre, y + kThumbnail + 33);
  }

  cairo_surface_flush(surface.get());
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), png_path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + png_path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace levels_tool
