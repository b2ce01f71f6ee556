// PNG reading and writing for the browser build, where libpng is not available: stb_image and
// stb_image_write behind the same functions as platform/png_io.cpp.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/png_io.h"

namespace platform {

namespace {
// Callers may pass a null `error` when they don't want the reason.
void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}
}  // namespace

// Reads the whole file into memory, checks the size in its header against `maxPixels`, then
// decodes and flips the rows into a new Picture. Each failure returns null with a reason in
// `error`.
std::unique_ptr<Picture> ReadPng(const std::string& path, std::string* error, long long maxPixels) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "cannot read PNG " + path + ": cannot open the file");
    return nullptr;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  // stb takes the length as an int, so a longer file is turned away before the cast below could
  // change its value.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    SetError(error, "cannot read PNG " + path + ": not a complete PNG file");
    return nullptr;
  }
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The header alone first: a hostile size must not make us allocate gigabytes.
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) || w <= 0 || h <= 0 ||
      static_cast<long long>(w) * h > maxPixels) {
    SetError(error, "cannot read PNG " + path + ": not a readable PNG of a usable size");
    return nullptr;
  }
  // The final 4 makes stb expand every file to RGBA, whatever `channels` reports, and the row
  // copies below rely on four bytes per pixel.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (pixels == nullptr) {
    SetError(error, "cannot read PNG " + path + ": " + stbi_failure_reason());
    return nullptr;
  }
  auto picture = std::make_unique<Picture>(w, h);
  // The file's top row becomes the picture's top row; pictures count rows from the bottom.
  for (int y = 0; y < h; ++y) {
    // With h = 3, file row 0 goes to picture row 2 and file row 2 to picture row 0. The
    // destination index counts pixels, while the source offset counts bytes, hence its extra
    // factor of 4.
    std::memcpy(&picture->MutablePixels()[static_cast<std::size_t>(h - 1 - y) * w],
                pixels + static_cast<std::size_t>(y) * w * 4, static_cast<std::size_t>(w) * 4);
  }
  // The decoded buffer belongs to stb's allocator and is no longer needed once the rows are
  // copied.
  stbi_image_free(pixels);
  picture->Apply();
  return picture;
}

// Flips the rows back to top first, encodes them in memory and only then opens the file, so a
// picture that can't be encoded leaves an existing file as it was.
bool WritePng(const Picture& picture, const std::string& path, std::string* error) {
  const int w = picture.Width();
  const int h = picture.Height();
  std::vector<unsigned char> rows(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    std::memcpy(rows.data() + static_cast<std::size_t>(y) * w * 4,
                &picture.Pixels()[static_cast<std::size_t>(h - 1 - y) * w],
                static_cast<std::size_t>(w) * 4);
  }
  std::vector<unsigned char> out;
  // stb may deliver the encoded bytes in several pieces, so each call appends to `out`, which
  // arrives through `context`.
  const auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    bytes->insert(bytes->end(), static_cast<unsigned char*>(data),
                  static_cast<unsigned char*>(data) + size);
  };
  if (w <= 0 || h <= 0 || !stbi_write_png_to_func(append, &out, w, h, 4, rows.data(), w * 4)) {
    SetError(error, "cannot write PNG " + path + ": cannot encode the picture");
    return false;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!file) {
    SetError(error, "cannot write PNG " + path + ": cannot write the file");
    return false;
  }
  return true;
}

}  // namespace platform
