/*
 * Blends premultiplied pixels over a target row, four at a time where SSE2 exists and one at a
 * time otherwise. The vector loop takes whole groups of four and leaves the rest of the row to the
 * plain loop. Both use the same factor and rounding, so a pixel's result does not depend on which
 * loop reached it.
 */
#include "platform/headless/blend_row.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::headless {

namespace {

// Each kept byte has 8 zero bits above it, so 255 * 256 + 128 = 65408 still fits its 16-bit lane.
constexpr std::uint32_t kLanes = 0x00FF00FFu;
constexpr std::uint32_t kRounding = 0x00800080u;

inline std::uint32_t Over(std::uint32_t destination, std::uint32_t source) {
  const std::uint32_t a = source >> 24;
  if (a == 255) return source;
  // Everything the source leaves uncovered: the destination times (256 - coverage) / 256,
  // rounded, two channels per multiply. Rounding keeps an opaque destination opaque.
  const std::uint32_t keep = 256 - (a + (a >> 7));
  const std::uint32_t rb = (((destination & kLanes) * keep + kRounding) >> 8) & kLanes;
  // Green and alpha were shifted down before the multiply, so their results already land in their
  // own bytes. Coverage 128 keeps 127 / 256: a destination alpha of 255 becomes 127, and 128 + 127
  // = 255.
  const std::uint32_t ga = (((destination >> 8) & kLanes) * keep + kRounding) & ~kLanes;
  return source + (rb | ga);
}

}  // namespace

void BlendRowPlain(Color32* target, const std::uint32_t* source, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t s = source[i];
    if (s == 0) continue;
    target[i] = std::bit_cast<Color32>(Over(std::bit_cast<std::uint32_t>(target[i]), s));
  }
}

#if defined(__SSE2__)
void BlendRow(Color32* target, const std::uint32_t* source, std::size_t count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  const __m128i full = _mm_set1_epi32(256);
  const __m128i rounding = _mm_set1_epi16(128);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i a = _mm_srli_epi32(s, 24);
    // The shortcuts need all four pixels alike. A mixed group still comes out right below: a zero
    // word gets factor 256, coverage 255 gets 0.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
    __m128i* out = reinterpret_cast<__m128i*>(target + i);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque)) == 0xFFFF) {
      _mm_storeu_si128(out, s);
      continue;
    }
    // 256 - coverage factor per pixel, repeated in the four 16-bit lanes of its channels.
    const __m128i keep = _mm_sub_epi32(full, _mm_add_epi32(a, _mm_srli_epi32(a, 7)));
    const __m128i keep16 = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    const __m128i keepLow = _mm_unpacklo_epi32(keep16, keep16);
    const __m128i keepHigh = _mm_unpackhi_epi32(keep16, keep16);
    const __m128i d = _mm_loadu_si128(out);
    __m128i low = _mm_unpacklo_epi8(d, zero);
    __m128i high = _mm_unpackhi_epi8(d, zero);
    low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(low, keepLow), rounding), 8);
    high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(high, keepHigh), rounding), 8);
    _mm_storeu_si128(out, _mm_add_epi8(s, _mm_packus_epi16(low, high)));
  }
  // At most three pixels remain: a count of 10 leaves pixels 8 and 9.
  BlendRowPlain(target + i, source + i, count - i);
}
#else
void BlendRow(Color32* target, const std::uint32_t* source, std::size_t count) {
  BlendRowPlain(target, source, count);
}
#endif

}  // namespace platform::headless
