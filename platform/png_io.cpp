/*
 * Moves pictures between PNG data and the bottom-up RGBA layout of Picture, using libpng's
 * simplified API. Reading from a path loads the bytes and passes them to the decoder, which walks
 * the chunk lengths, reads the header, applies the pixel limit and only then allocates and fills
 * the picture. Writing goes the other way from the picture's own buffer. Failures come back as
 * null or false, with a message if the caller gave a string for it.
 */
#include "platform/png_io.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "platform/file_reader.h"

namespace platform {

namespace {
void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}

// PNG stores lengths with the high byte first. Each byte is widened before its shift, as a
// promoted int would overflow for 0x80 and up. Bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// libpng allocates a chunk's declared length before it reads the chunk, so a few bytes that
// claim a huge text chunk would make it ask for gigabytes. Every chunk must fit in the file.
bool ChunksFitTheFile(std::span<const unsigned char> bytes) {
  constexpr std::size_t kSignature = 8;
  if (bytes.size() < kSignature) return false;
  std::size_t at = kSignature;
  while (at + 8 <= bytes.size()) {
    // Held in 64 bits and compared by subtracting from what is left, so a huge length cannot wrap
    // the check. An empty IEND at offset 33 of a 45-byte file leaves 45 - 33 - 8 = 4 bytes, just
    // its checksum.
    const std::uint64_t length = BigEndian32(bytes.data() + at);
    const bool end = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
    // Length, type, data and the checksum.
    if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4) return false;
    at += 12 + length;
    if (end) return true;
  }
  // The chunks ran out before an IEND, so the file was cut short.
  return false;
}
}  // namespace

std::unique_ptr<Picture> ReadPng(const std::string& path, std::string* error, long long maxPixels) {
  std::string why;
  const std::optional<std::string> bytes = Files().Read(path, &why);
  if (!bytes) {
    SetError(error, "cannot read PNG " + why);
    return nullptr;
  }
  return DecodePng(*bytes, path, error, maxPixels);
}

std::unique_ptr<Picture> DecodePng(std::string_view fileBytes, const std::string& label,
                                   std::string* error, long long maxPixels) {
  const std::string& path = label;
  const std::span<const unsigned char> bytes(
      reinterpret_cast<const unsigned char*>(fileBytes.data()), fileBytes.size());
  if (!ChunksFitTheFile(bytes)) {
    SetError(error, "cannot read PNG " + path + ": not a complete PNG file");
    return nullptr;
  }
  png_image image;
  // libpng expects its opaque pointer to be null and the version set before reading begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    SetError(error, "cannot read PNG " + path + ": " + image.message);
    png_image_free(&image);
    return nullptr;
  }
  // Checked from the header alone, before the picture is allocated. Both sides are widened first,
  // since 65536 x 65536 would wrap to 0 in 32 bits.
  if (static_cast<long long>(image.width) * static_cast<long long>(image.height) > maxPixels) {
    SetError(error, "cannot read PNG " + path + ": " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " is too large");
    // Once the header is read the image holds decoder state, so an early return has to free it.
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  // Pictures are stored bottom row first; a negative stride makes libpng write them that way.
  auto picture =
      std::make_unique<Picture>(static_cast<int>(image.width), static_cast<int>(image.height));
  const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (picture->Pixels().empty() ||
      !png_image_finish_read(&image, nullptr, picture->MutablePixels().data(), -stride, nullptr)) {
    SetError(error, "cannot decode PNG " + path + ": " + image.message);
    png_image_free(&image);
    return nullptr;
  }
  return picture;
}

bool WritePng(const Picture& picture, const std::string& path, std::string* error) {
  // Rejected here so that libpng is never handed an empty buffer.
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    SetError(error, "cannot write PNG " + path + ": the picture is empty");
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.Width());
  image.height = static_cast<png_uint_32>(picture.Height());
  image.format = PNG_FORMAT_RGBA;
  const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  // The negative stride tells libpng that the buffer starts with the bottom row, so the file still
  // gets its top row first.
  if (!png_image_write_to_file(&image, path.c_str(), 0, picture.Pixels().data(), -stride,
                               nullptr)) {
    SetError(error, "cannot write PNG " + path + ": " + image.message);
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace platform
