/*
 * Decodes whole strings through repeated DecodeUtf8 calls and compares the code points with a
 * table of valid and malformed input. DecodeUtf8 moves the position itself, so DecodeAll just
 * loops until the text is used up.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::text::DecodeUtf8;

std::u32string DecodeAll(std::string_view text) {
  std::u32string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t before = pos;
    out += DecodeUtf8(text, pos);
    // Each call must use at least one byte, or the loop could not end, and must not step past the
    // text.
    EXPECT_GT(pos, before);
    EXPECT_LE(pos, text.size());
  }
  return out;
}

TEST(DecodeUtf8, DecodesValidAndReplacesMalformedSequences) {
  struct Case {
    const char* name;
    std::string input;
    std::u32string expected;
  };
  // A malformed sequence gives one U+FFFD per byte, and decoding resumes right after: c3 followed
  // by x keeps the x.
  const Case cases[] = {
      {"ascii", "A1 ", U"A1 "},
      {"latin-1", "\xc3\xa9\xc3\xbf\xc2\xa0", U"\u00e9\u00ff\u00a0"},
      {"three bytes", "\xe2\x82\xac", U"\u20ac"},
      {"four bytes", "\xf0\x9f\x98\x80", U"\U0001F600"},
      {"highest", "\xf4\x8f\xbf\xbf", U"\U0010FFFF"},
      {"stray continuation", "\x80x", U"\uFFFDx"},
      {"truncated at end", "a\xe2\x82", U"a\uFFFD\uFFFD"},
      {"interrupted", "\xc3x", U"\uFFFDx"},
      {"overlong slash", "\xc0\xaf", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead bytes", "\xfe\xff", U"\uFFFD\uFFFD"},
      {"nul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeAll(c.input), c.expected);
  }
}

}  // namespace
