#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace platform {

// Reads a PNG file (through Files()) of any colour type into an RGBA8 picture (the file's top row
// becomes the picture's top row). Returns null and, when `error` is given, a message naming the
// path when the file is missing or not a readable PNG, or when it has more than `maxPixels` pixels
// (a corrupt or hostile header must not make us allocate gigabytes).
inline constexpr long long kMaxPngPixels = 64LL * 1024 * 1024;
std::unique_ptr<Picture> ReadPng(const std::string& path, std::string* error = nullptr,
                                 long long maxPixels = kMaxPngPixels);
// The same for the bytes of a PNG file already read; `label` names it in the error.
std::unique_ptr<Picture> DecodePng(std::string_view bytes, const std::string& label,
                                   std::string* error = nullptr,
                                   long long maxPixels = kMaxPngPixels);

// Writes the picture as an 8-bit RGBA PNG. Returns false (with a message naming the path in
// `error`) when the file cannot be written.
bool WritePng(const Picture& picture, const std::string& path, std::string* error = nullptr);

}  // namespace platform
