/*
 * Holds the lookups on a baked font and converts bundles to and from bytes. Encoding writes
 * little-endian fields in a fixed order, and decoding reads them in the same order, checking
 * counts, sizes and sorting as it goes. The lookups depend on those checks: Kerning searches
 * sorted pairs, and CoverageAt expects ascending rungs whose offsets match their boxes. CoverageAt
 * returns stored pixels at a rung size and resamples a neighbouring rung for other sizes. On disk
 * the encoded bytes are zlib-compressed behind a second header.
 */
#include "platform/web/glyph_bundle.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform::web {

namespace {

// Opens the uncompressed data; kFileMagic opens the compressed file around it.
constexpr char kMagic[4] = {'N', 'G', 'B', '1'};
constexpr char kFileMagic[4] = {'N', 'G', 'B', 'Z'};
// Far above any real bundle (a few megabytes); a damaged size field must not allocate more.
constexpr std::uint32_t kMaxRawBytes = 64u * 1024u * 1024u;

void SetError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// Appends values byte by byte, low byte first, so the output does not depend on the machine's byte
// order.
class Writer {
 public:
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  // The length goes in front, so that Reader::Bytes knows how much to take.
  void Bytes(const std::vector<std::uint8_t>& b) {
    U32(static_cast<std::uint32_t>(b.size()));
    bytes_.insert(bytes_.end(), b.begin(), b.end());
  }
  // Moves the buffer out, so this must be the last call on a writer.
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }
  std::vector<std::uint8_t>& Raw() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads what Writer wrote. `at_` never passes the end, which keeps the unsigned `size - at_` from
// wrapping around. Each read returns false when too few bytes are left.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool U32(std::uint32_t& v) {
    if (bytes_.size() - at_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
      v |= std::uint32_t{bytes_[at_ + static_cast<std::size_t>(i)]} << (8 * i);
    at_ += 4;
    return true;
  }
  bool I32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
  }
  bool F32(float& v) {
    std::uint32_t bits = 0;
    if (!U32(bits)) return false;
    std::memcpy(&v, &bits, sizeof v);
    // Infinities and NaN count as a failed read, so no such metric reaches text layout.
    return std::isfinite(v);
  }
  bool Bytes(std::vector<std::uint8_t>& b) {
    std::uint32_t n = 0;
    // The length is compared with what is left before it is added to `at_`, so a huge value cannot
    // overflow the position.
    if (!U32(n) || n > bytes_.size() - at_) return false;
    b.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
             bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return true;
  }
  // A count of items of `itemBytes` each that must still fit in what is left.
  bool Count(std::uint32_t& n, std::size_t itemBytes) {
    // The product is taken in 64 bits: a count of 0xFFFFFFFF times 12 would wrap in 32 bits and
    // could look small enough.
    return U32(n) && static_cast<std::uint64_t>(n) * itemBytes <= bytes_.size() - at_;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::uint32_t BitmapBytes(const GlyphBundle::Box& box) {
  // Both factors are widened first. The largest product, 65535 * 65535, still fits in 32 bits.
  return std::uint32_t{box.width} * std::uint32_t{box.rows};
}

}  // namespace

// A linear search, giving the first match or -1.
int GlyphBundle::SlotOf(char32_t codepoint) const {
  const auto it = std::find(codepoints.begin(), codepoints.end(), codepoint);
  return it == codepoints.end() ? -1 : static_cast<int>(it - codepoints.begin());
}

// Scales a pair from font units to 64ths of a pixel. With 1000 units per em, -100 at size 20 gives
// -100 * 20 * 64 / 1000 = -128, two pixels closer. Unknown pairs and glyph index 0 give 0.
int GlyphBundle::Kerning(std::uint32_t left, std::uint32_t right, int size) const {
  if (kerning.empty() || left == 0 || right == 0 || unitsPerEm <= 0) return 0;
  const auto it = std::lower_bound(kerning.begin(), kerning.end(), KernPair{left, right, 0},
                                   [](const KernPair& a, const KernPair& b) {
                                     // Must match the order DecodeGlyphBundle enforces, left first
                                     // and then right, or the binary search misses pairs.
                                     return a.left != b.left ? a.left < b.left : a.right < b.right;
                                   });
  if (it == kerning.end() || it->left != left || it->right != right) return 0;
  return static_cast<int>(
      std::lround(static_cast<double>(it->unscaled) * size * 64.0 / unitsPerEm));
}

// Fills `out` with the glyph's bitmap at `size`, always exactly the size of its box, rows top
// first. `slot` must be a real slot, not the -1 of SlotOf, and `size` must lie within 1 and
// kMaxSize. Without rungs the bitmap stays zero.
void GlyphBundle::CoverageAt(int size, int slot, std::vector<std::uint8_t>& out) const {
  const Box& box = BoxAt(size, slot);
  out.assign(BitmapBytes(box), 0);
  if (out.empty() || rungs.empty()) return;
  // The smallest rung at least this size: scaling down keeps edges smooth.
  const auto rungIt =
      std::find_if(rungs.begin(), rungs.end(), [size](const Rung& r) { return r.size >= size; });
  // Sizes above the largest rung are scaled up from it.
  const Rung& rung = rungIt == rungs.end() ? rungs.back() : *rungIt;
  const Box& src = BoxAt(rung.size, slot);
  const std::uint8_t* pixels = rung.coverage.data() + rung.offsets[static_cast<std::size_t>(slot)];
  // At a rung size both boxes are the same one, so the stored pixels are copied unchanged.
  if (rung.size == size) {
    std::copy(pixels, pixels + out.size(), out.begin());
    return;
  }
  // The box can have an area while the rung's is empty; there is nothing to sample then, and the
  // zeros stay.
  if (src.width == 0 || src.rows == 0) return;

  // Both bitmaps sit on the same pen origin; a target pixel covers a square of the source
  // `ratio` pixels wide, averaged from a few bilinear samples across it.
  const float ratio = static_cast<float>(rung.size) / static_cast<float>(size);
  const auto sample = [&](float x, float y) {  // source pixel centres at whole coordinates
    // One pixel beyond each edge is enough, since everything outside reads as 0. At x = -0.5 the
    // sample mixes the empty column -1 and column 0 half and half, which fades the edge.
    const float fx = std::clamp(x, -1.0f, static_cast<float>(src.width));
    const float fy = std::clamp(y, -1.0f, static_cast<float>(src.rows));
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const auto at = [&](int px, int py) -> float {
      if (px < 0 || py < 0 || px >= src.width || py >= src.rows) return 0.0f;
      return pixels[static_cast<std::size_t>(py) * src.width + static_cast<std::size_t>(px)];
    };
    const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
  };
  // Nine samples per target pixel, at 1/6, 1/2 and 5/6 of its width and height.
  constexpr int kSamples = 3;
  for (int r = 0; r < box.rows; ++r) {
    for (int c = 0; c < box.width; ++c) {
      float sum = 0.0f;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Target pixel position relative to the pen (x right, y down from the baseline).
          const float tx = static_cast<float>(box.left + c) + (sx + 0.5f) / kSamples;
          const float ty = static_cast<float>(r - box.top) + (sy + 0.5f) / kSamples;
          // Goes from pen coordinates to source pixels; the 0.5 is there because source centres
          // lie at whole numbers. With ratio 2, box.left 1 and src.left 2, the middle sample of
          // column 0 has tx 1.5 and lands on 1.5 * 2 - 2 - 0.5 = 0.5, between source columns 0 and
          // 1. Vertically `top` is added, because it counts upwards from the baseline while rows
          // count down.
          sum += sample(tx * ratio - static_cast<float>(src.left) - 0.5f,
                        ty * ratio + static_cast<float>(src.top) - 0.5f);
        }
      }
      const float value = sum / (kSamples * kSamples);
      out[static_cast<std::size_t>(r) * box.width + static_cast<std::size_t>(c)] =
          static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
  }
}

// The field order here is the format, so any change needs the same change in DecodeGlyphBundle.
// `indices` must be as long as `codepoints`. Rung offsets are not written, as the decoder rebuilds
// them from the boxes.
std::vector<std::uint8_t> EncodeGlyphBundle(const GlyphBundle& b) {
  Writer w;
  for (char c : kMagic) w.Raw().push_back(static_cast<std::uint8_t>(c));
  w.I32(b.unitsPerEm);
  w.U32(static_cast<std::uint32_t>(b.codepoints.size()));
  for (std::size_t i = 0; i < b.codepoints.size(); ++i) {
    w.U32(static_cast<std::uint32_t>(b.codepoints[i]));
    w.U32(b.indices[i]);
  }
  // Metrics and boxes carry no count: the decoder expects kMaxSize metrics and kMaxSize boxes per
  // glyph.
  for (const GlyphBundle::Metrics& m : b.metrics) {
    w.F32(m.ascent);
    w.F32(m.descent);
    w.F32(m.lineHeight);
  }
  for (const GlyphBundle::Box& box : b.boxes) {
    w.I32(box.advance);
    // Two signed 16-bit values share one word. The cast to unsigned keeps a negative `left` from
    // spilling into the upper half: left -1 and top 10 give 0x000AFFFF.
    w.U32(static_cast<std::uint16_t>(box.left) |
          (std::uint32_t{static_cast<std::uint16_t>(box.top)} << 16));
    w.U32(box.width | (std::uint32_t{box.rows} << 16));
  }
  w.U32(static_cast<std::uint32_t>(b.rungs.size()));
  for (const GlyphBundle::Rung& rung : b.rungs) {
    w.I32(rung.size);
    w.Bytes(rung.coverage);
  }
  w.U32(static_cast<std::uint32_t>(b.kerning.size()));
  for (const GlyphBundle::KernPair& k : b.kerning) {
    w.U32(k.left);
    w.U32(k.right);
    w.I32(k.unscaled);
  }
  return w.Take();
}

// Rebuilds a bundle, checking the rules the lookups depend on. Any failure clears `b` again, so a
// caller never sees a half-read bundle.
bool DecodeGlyphBundle(std::span<const std::uint8_t> bytes, GlyphBundle& b, std::string* error) {
  b = {};
  const auto fail = [&](const char* what) {
    SetError(error, std::string("glyph bundle: ") + what);
    b = {};
    return false;
  };
  if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) return fail("wrong header");
  Reader r(bytes.subspan(4));
  std::uint32_t glyphs = 0;
  // Each glyph takes 8 bytes, a code point and an index. Count has confirmed that they are all
  // present, so the reads in the loop need no check of their own.
  if (!r.I32(b.unitsPerEm) || !r.Count(glyphs, 8)) return fail("truncated glyph list");
  for (std::uint32_t i = 0; i < glyphs; ++i) {
    std::uint32_t cp = 0, index = 0;
    r.U32(cp);
    r.U32(index);
    b.codepoints.push_back(static_cast<char32_t>(cp));
    b.indices.push_back(index);
  }
  b.metrics.resize(GlyphBundle::kMaxSize);
  for (GlyphBundle::Metrics& m : b.metrics) {
    if (!r.F32(m.ascent) || !r.F32(m.descent) || !r.F32(m.lineHeight)) {
      return fail("truncated metrics");
    }
  }
  const std::size_t boxCount = static_cast<std::size_t>(GlyphBundle::kMaxSize) * glyphs;
  b.boxes.resize(boxCount);
  for (GlyphBundle::Box& box : b.boxes) {
    std::uint32_t place = 0, extent = 0;
    if (!r.I32(box.advance) || !r.U32(place) || !r.U32(extent)) return fail("truncated boxes");
    // The narrowing cast restores the sign: 0xFFFF becomes -1 again.
    box.left = static_cast<std::int16_t>(place & 0xFFFF);
    box.top = static_cast<std::int16_t>(place >> 16);
    box.width = static_cast<std::uint16_t>(extent & 0xFFFF);
    box.rows = static_cast<std::uint16_t>(extent >> 16);
  }
  std::uint32_t rungs = 0;
  // A rung takes at least 8 bytes, its size and its coverage length, even when the coverage is
  // empty.
  if (!r.Count(rungs, 8)) return fail("truncated rungs");
  for (std::uint32_t i = 0; i < rungs; ++i) {
    GlyphBundle::Rung rung;
    if (!r.I32(rung.size) || !r.Bytes(rung.coverage)) return fail("truncated rung");
    // The range check has to come before BoxAt below, which uses the size to find a box. Strictly
    // ascending sizes let CoverageAt take the first rung that is large enough as the smallest one.
    if (rung.size < 1 || rung.size > GlyphBundle::kMaxSize ||
        (!b.rungs.empty() && rung.size <= b.rungs.back().size)) {
      return fail("rung sizes out of order");
    }
    // Glyph bitmaps lie back to back in slot order, so the offsets are running sums of box areas.
    // Boxes of 3 x 4, 0 x 0 and 5 x 2 give offsets 0, 12 and 12 and a total of 22.
    std::uint32_t at = 0;
    for (std::uint32_t g = 0; g < glyphs; ++g) {
      rung.offsets.push_back(at);
      at += BitmapBytes(b.BoxAt(rung.size, static_cast<int>(g)));
    }
    // CoverageAt reads by offset and box area without further checks, so the total has to match
    // the stored bytes.
    if (at != rung.coverage.size()) return fail("rung coverage does not match its boxes");
    b.rungs.push_back(std::move(rung));
  }
  std::uint32_t pairs = 0;
  // Each pair is three 4-byte fields, which Count has confirmed before the unchecked reads below.
  if (!r.Count(pairs, 12)) return fail("truncated kerning");
  for (std::uint32_t i = 0; i < pairs; ++i) {
    GlyphBundle::KernPair k;
    r.U32(k.left);
    r.U32(k.right);
    r.I32(k.unscaled);
    // Equal pairs are refused as well as descending ones, so each pair has a single distance.
    if (!b.kerning.empty() &&
        (b.kerning.back().left > k.left ||
         (b.kerning.back().left == k.left && b.kerning.back().right >= k.right))) {
      return fail("kerning out of order");
    }
    b.kerning.push_back(k);
  }
  // Bytes left over mean that the data does not follow this layout, even if every field could be
  // read.
  if (!r.AtEnd()) return fail("trailing bytes");
  return true;
}

// Undoes WriteGlyphBundleFile: checks the 8-byte header, inflates the rest and decodes it.
// Failures before decoding leave `bundle` as it was, while a decoding failure clears it.
bool ReadGlyphBundleFile(const std::string& path, GlyphBundle& bundle, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  // A file that could not be opened also ends here, since its stream is failed without having
  // reached the end.
  if (!in && !in.eof()) {
    SetError(error, "cannot read " + path);
    return false;
  }
  if (file.size() < 8 || std::memcmp(file.data(), kFileMagic, 4) != 0) {
    SetError(error, path + ": not a glyph bundle");
    return false;
  }
  std::uint32_t raw = 0;
  for (int i = 0; i < 4; ++i)
    raw |= std::uint32_t{file[4 + static_cast<std::size_t>(i)]} << (8 * i);
  // The limit also keeps the size within the int that the inflate call takes.
  if (raw == 0 || raw > kMaxRawBytes) {
    SetError(error, path + ": implausible glyph bundle size");
    return false;
  }
  std::vector<std::uint8_t> bytes(raw);
  const int got = stbi_zlib_decode_buffer(
      reinterpret_cast<char*>(bytes.data()), static_cast<int>(raw),
      reinterpret_cast<const char*>(file.data() + 8), static_cast<int>(file.size() - 8));
  // The call returns -1 on bad data, and a shorter result means the header promised more than the
  // stream holds. Both are refused.
  if (got != static_cast<int>(raw)) {
    SetError(error, path + ": damaged glyph bundle");
    return false;
  }
  std::string why;
  if (!DecodeGlyphBundle(bytes, bundle, &why)) {
    SetError(error, path + ": " + why);
    return false;
  }
  return true;
}

}  // namespace platform::web
