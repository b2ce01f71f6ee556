/*
 * Draws labelled grids as equal tiles on one PNG, all at a single cell scale taken from the
 * largest grid. Smaller grids therefore look smaller and sit at the top left of their tile, while
 * labels line up across a row.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>

namespace nonogram::import {

bool WriteContactSheet(const std::string& path, const std::vector<SheetEntry>& entries,
                       int columns) {
  if (entries.empty() || columns <= 0) return false;
  int side = 1;
  for (const auto& e : entries) side = std::max({side, e.grid.width, e.grid.height});
  // Aims for about 150 pixels per tile but keeps cells visible: side 10 gives 15 pixels per cell,
  // while side 40 would give 3 and is raised to 4.
  const int cell = std::max(4, 150 / side);
  const int label_height = 16;
  const int tile_w = side * cell + 12;
  const int tile_h = side * cell + label_height + 12;
  // At least 1, because empty lists and non-positive column counts were turned away above, so the
  // divisions by it are valid.
  const int cols = std::min<int>(columns, static_cast<int>(entries.size()));
  const int rows = (static_cast<int>(entries.size()) + cols - 1) / cols;

  // No status is checked here: after a failure cairo ignores the drawing calls, and the error
  // shows up when the PNG is written.
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * tile_w, rows * tile_h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);

  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SheetEntry& e = entries[i];
    const double ox = static_cast<double>(i % cols) * tile_w + 6;
    const double oy = static_cast<double>(i / cols) * tile_h + 6;
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_rectangle(cr, ox, oy, e.grid.width * cell, e.grid.height * cell);
    cairo_fill(cr);
    if (e.accepted) {
      cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    } else {
      cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    }
    for (int y = 0; y < e.grid.height; ++y) {
      for (int x = 0; x < e.grid.width; ++x) {
        if (e.grid.At(x, y)) cairo_rectangle(cr, ox + x * cell, oy + y * cell, cell, cell);
      }
    }
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Placed below the largest grid's height, not this grid's own.
    cairo_move_to(cr, ox, oy + side * cell + 12);
    cairo_show_text(cr, e.label.substr(0, 24).c_str());
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace nonogram::import
