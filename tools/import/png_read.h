#pragma once

#include <optional>
#include <string>

#include "gray_image.h"

namespace nonogram::import {

// Reads a PNG file (any bit depth / colour type) into ink values, one pixel
// per image pixel, so pixel art keeps its own grid.
std::optional<GrayImage> ReadPng(const std::string& path, std::string* error);

}  // namespace nonogram::import
