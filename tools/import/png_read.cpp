/*
 * Reads a PNG file into ink values. ReadPng checks the signature and size, has libpng convert the
 * pixels to 8-bit RGBA, and passes each one to InkOf. libpng failures arrive at OnPngError, which
 * stores the message and jumps back to the setjmp point, where the structures are freed and an
 * error is returned. The file closes itself on every return.
 */
#include "png_read.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace nonogram::import {
namespace {

// Lets unique_ptr close the file; it is not invoked for a null handle.
struct FileClose {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports through callbacks; keep its message for our own error instead
// of letting it print, and leave through the setjmp below.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  // The error pointer is the libpng_message string handed over when the read structure was
  // created.
  if (auto* text = static_cast<std::string*>(png_get_error_ptr(png)))
    *text = message ? message : "";
  // libpng requires its error handler not to return, so control has to leave by the jump.
  png_longjmp(png, 1);
}
void OnPngWarning(png_structp, png_const_charp) {}

// Pictures larger than this are not pixel art and would only cost memory.
constexpr png_uint_32 kMaxSide = 4096;

}  // namespace

std::optional<GrayImage> ReadPng(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<GrayImage> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail("cannot open");
  unsigned char signature[8] = {};
  if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
    return fail("not a PNG file");
  }

  std::string libpng_message;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &libpng_message, OnPngError, OnPngWarning);
  if (!png) return fail("out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail("out of memory");
  }
  // Declared before setjmp so a longjmp out of libpng leaves them valid to free.
  std::vector<png_byte> pixels;
  std::vector<png_bytep> rows;
  // setjmp returns 0 on the direct call and nonzero after a jump from OnPngError. It must be set
  // before the first libpng call that can fail in reading.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail("corrupt PNG data" +
                (libpng_message.empty() ? std::string() : " (" + libpng_message + ")"));
  }
  png_init_io(png, file.get());
  // The signature was already consumed by fread, so libpng must be told to continue from byte 8.
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Checked before the buffers are sized, which caps them at 4096 × 4096 × 4 bytes, or 64 MiB.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail("image size out of range");
  }
  // Normalise every colour type to 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // Images without alpha get an opaque 0xff after the colour bytes, giving the RGBA order the ink
  // loop indexes.
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the requested conversions to info; without it the row size below would describe the
  // stored format.
  png_read_update_info(png, info);
  // The buffer and row pointers assume four bytes per pixel, so any other row size would make
  // libpng write at the wrong places.
  if (png_get_rowbytes(png, info) != width * 4) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail("unsupported pixel layout");
  }
  pixels.resize(static_cast<std::size_t>(width) * height * 4);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = pixels.data() + static_cast<std::size_t>(y) * width * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  GrayImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.ink.resize(static_cast<std::size_t>(width) * height);
  // Bytes are scaled to 0..1 first: opaque black (0, 0, 0, 255) gives ink 1, and alpha 0 gives 0
  // whatever the colour.
  for (std::size_t i = 0; i < image.ink.size(); ++i) {
    const png_byte* p = pixels.data() + i * 4;
    image.ink[i] = InkOf(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
  }
  return image;
}

}  // namespace nonogram::import
