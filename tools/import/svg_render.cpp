/*
 * Draws an SVG document with librsvg onto a square Cairo surface and converts the pixels to ink
 * values. RenderSvg first replaces the colour keyword in a copy of the text, then parses, renders
 * and reads the surface back row by row through InkOf. The handle, surface and context sit in
 * owning pointers, so the early returns release them too.
 */
#include "svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace nonogram::import {
namespace {

// Icon sets leave the colour to the page; black gives the strongest ink.
std::string WithBlackCurrentColor(std::string_view svg) {
  std::string out(svg);
  const std::string_view from = "currentColor";
  // Resuming at + 5 is still inside the seven-character replacement, so a keyword that follows it
  // directly is found as well.
  for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + 5)) {
    out.replace(at, from.size(), "#000000");
  }
  return out;
}

struct GObjectUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

}  // namespace

std::optional<GrayImage> RenderSvg(std::string_view svg, int pixels, std::string* error) {
  // The upper bound keeps the pixel count within an int: 8192 x 8192 is 67,108,864.
  if (pixels <= 0 || pixels > 8192) {
    if (error) *error = "render size out of range";
    return std::nullopt;
  }
  const std::string text = WithBlackCurrentColor(svg);
  GError* gerror = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(text.data()), text.size(), &gerror));
  if (!handle) {
    if (error) *error = std::string("SVG not readable: ") + (gerror ? gerror->message : "unknown");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }

  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels));
  std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
  const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(pixels), static_cast<double>(pixels)};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &gerror)) {
    if (error)
      *error = std::string("SVG not renderable: ") + (gerror ? gerror->message : "unknown");
    if (gerror) g_error_free(gerror);
    return std::nullopt;
  }
  // Cairo may hold back drawing; it has to be flushed before the pixel memory is read directly.
  cairo_surface_flush(surface.get());

  GrayImage image;
  image.width = pixels;
  image.height = pixels;
  image.ink.resize(static_cast<std::size_t>(pixels) * pixels);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < pixels; ++y) {
    // Rows lie stride bytes apart, which may be more than pixels * 4.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < pixels; ++x) {
      const std::uint32_t p = row[x];
      const float a = static_cast<float>((p >> 24) & 0xff) / 255.0f;
      float ink = 0.0f;
      // A fully transparent pixel keeps zero ink and avoids a division by zero. Half-transparent
      // white is stored as 0x80808080, and 128/255 divided by the same alpha gives 1.0 again.
      if (a > 0.0f) {
        // Cairo stores premultiplied colour; undo it to get the straight colour.
        const float r = static_cast<float>((p >> 16) & 0xff) / 255.0f / a;
        const float g = static_cast<float>((p >> 8) & 0xff) / 255.0f / a;
        const float b = static_cast<float>(p & 0xff) / 255.0f / a;
        ink = InkOf(r, g, b, a);
      }
      image.ink[static_cast<std::size_t>(y) * pixels + x] = ink;
    }
  }
  return image;
}

}  // namespace nonogram::import
