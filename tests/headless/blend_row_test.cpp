#include "platform/headless/blend_row.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

namespace platform::headless {
namespace {

// A valid premultiplied source: no colour byte above the coverage.
std::uint32_t RandomSource(std::mt19937& rng) {
  const std::uint32_t a = rng() % 256;
  // Edge values matter most: clear, opaque and the ends of the range.
  const std::uint32_t pick = rng() % 8;
  const std::uint32_t alpha = pick == 0 ? 0 : pick == 1 ? 255 : pick == 2 ? 1 : a;
  auto channel = [&] { return alpha == 0 ? 0u : rng() % (alpha + 1); };
  return channel() | (channel() << 8) | (channel() << 16) | (alpha << 24);
}

TEST(BlendRow, VectorAndPlainFormsGiveTheSameBytes) {
  std::mt19937 rng(12345);
  // Lengths around the vector width, so the tail is covered too.
  for (std::size_t length : {0u, 1u, 3u, 4u, 5u, 8u, 13u, 64u, 1027u}) {
    SCOPED_TRACE(length);
    std::vector<std::uint32_t> source(length);
    std::vector<Color32> a(length), b(length);
    for (std::size_t i = 0; i < length; ++i) {
      source[i] = RandomSource(rng);
      a[i] = std::bit_cast<Color32>(static_cast<std::uint32_t>(rng()));
      if (rng() % 2) a[i].a = 255;
      b[i] = a[i];
    }
    BlendRow(a.data(), source.data(), length);
    BlendRowPlain(b.data(), source.data(), length);
    EXPECT_EQ(a, b);
  }
}

TEST(BlendRow, OpaqueDestinationsStayOpaqueAndChannelsNeverWrap) {
  // Every coverage over an opaque white and an opaque black target.
  for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
    const std::uint32_t s = alpha | (alpha << 8) | (alpha << 16) | (alpha << 24);  // white
    std::vector<std::uint32_t> source(4, s);
    std::vector<Color32> white(4, Color32{255, 255, 255, 255});
    std::vector<Color32> black(4, Color32{0, 0, 0, 255});
    BlendRow(white.data(), source.data(), 4);
    BlendRow(black.data(), source.data(), 4);
    EXPECT_EQ(white[0], (Color32{255, 255, 255, 255})) << alpha;
    EXPECT_EQ(black[0].a, 255) << alpha;
    EXPECT_NEAR(black[0].r, alpha, 1) << alpha;
  }
}

}  // namespace
}  // namespace platform::headless
