/*
 * Names the two fonts used by the text tests and loads the shipped directory, insisting on exactly
 * two fonts and no error text.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/text/font_library.h"

namespace text_test {

inline constexpr const char* kBold = "DejaVuSans-Bold";
inline constexpr const char* kRegular = "DejaVuSans";

inline std::string FontPath(const char* name) {
  return std::string(SHIPPED_FONTS_DIR) + "/" + name + ".ttf";
}

// A library holding the fonts the game ships.
inline void AddShippedFonts(platform::text::FontLibrary& fonts) {
  // A failed ASSERT returns from this helper only; the calling test goes on.
  std::string error;
  ASSERT_EQ(fonts.AddFontDirectory(SHIPPED_FONTS_DIR, &error), 2) << error;
  ASSERT_TRUE(error.empty()) << error;
}

}  // namespace text_test
