/*
 * Picks which version of a picture to sample when it is drawn small, building halved copies on
 * demand. For() turns the squeeze ratio from TexelsPerPixel() into a number of halvings, then
 * extends that picture's cached chain, each copy made from the one before. Entries are keyed by
 * the picture's address and stamped with the frame of last use, which BeginFrame() compares with
 * the frame counter to drop idle chains.
 */
#include "platform/shrunk_pictures.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Frames a copy may go unused before it is dropped, and how often to look.
constexpr std::uint64_t kUnusedFrames = 300;
constexpr std::uint64_t kSweepEvery = 60;
constexpr int kMostLevels = 12;
}  // namespace

int ShrunkPictures::LevelFor(float texelsPerPixel) {
  // The negated test also catches NaN, and the second one infinity, which a zero-width or
  // zero-height quad can produce. A ratio of 5 passes and gives floor(2.32) = 2 halvings.
  if (!(texelsPerPixel >= 2.0f) || !std::isfinite(texelsPerPixel)) return 0;
  return std::min(static_cast<int>(std::floor(std::log2(texelsPerPixel))), kMostLevels);
}

float ShrunkPictures::TexelsPerPixel(const Picture& picture, const Rect& uv, Vec2 a, Vec2 b) {
  const float across = std::fabs(uv.width * static_cast<float>(picture.Width()) / (b.x - a.x));
  const float down = std::fabs(uv.height * static_cast<float>(picture.Height()) / (b.y - a.y));
  return std::max(across, down);
}

Picture ShrunkPictures::Halved(const Picture& source) {
  const int w = source.Width();
  const int h = source.Height();
  const int hw = std::max(1, (w + 1) / 2);
  const int hh = std::max(1, (h + 1) / 2);
  Picture out(hw, hh, source.Filter(), source.Wrap());
  if (w <= 0 || h <= 0 || source.Pixels().size() != static_cast<std::size_t>(w) * h) return out;
  const Color32* in = source.Pixels().data();
  Color32* pixels = out.MutablePixels().data();
  for (int y = 0; y < hh; ++y) {
    const int y0 = std::min(2 * y, h - 1);
    const int y1 = std::min(2 * y + 1, h - 1);
    for (int x = 0; x < hw; ++x) {
      const int x0 = std::min(2 * x, w - 1);
      const int x1 = std::min(2 * x + 1, w - 1);
      const Color32 block[4] = {
          in[static_cast<std::size_t>(y0) * w + x0], in[static_cast<std::size_t>(y0) * w + x1],
          in[static_cast<std::size_t>(y1) * w + x0], in[static_cast<std::size_t>(y1) * w + x1]};
      // Sums are weighted by alpha: two opaque and two clear pixels give a = 510, the colour of
      // the opaque pair and an alpha of 512 / 4 = 128.
      unsigned r = 0, g = 0, b = 0, a = 0;
      for (const Color32& c : block) {
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        a += c.a;
      }
      Color32& o = pixels[static_cast<std::size_t>(y) * hw + x];
      if (a == 0) {
        o = {};
        continue;
      }
      o = {static_cast<std::uint8_t>((r + a / 2) / a), static_cast<std::uint8_t>((g + a / 2) / a),
           static_cast<std::uint8_t>((b + a / 2) / a), static_cast<std::uint8_t>((a + 2) / 4)};
    }
  }
  out.Apply();
  return out;
}

const Picture& ShrunkPictures::For(const Picture& picture, float texelsPerPixel) {
  if (picture.Filter() != FilterMode::Bilinear) return picture;
  const int level = LevelFor(texelsPerPixel);
  if (level == 0 || (picture.Width() <= 1 && picture.Height() <= 1)) return picture;
  Entry& entry = entries_[&picture];
  entry.lastUsed = frame_;
  // Changed pixels make the whole chain stale, since every level derives from the picture.
  if (entry.version != picture.Version()) {
    entry.levels.clear();
    entry.version = picture.Version();
  }
  while (static_cast<int>(entry.levels.size()) < level) {
    const Picture& last = entry.levels.empty() ? picture : *entry.levels.back();
    // A 5-pixel side goes to 3, then 2, and stops there, so the chain can be shorter than `level`;
    // the last copy is then used.
    if (last.Width() <= 2 || last.Height() <= 2) break;
    entry.levels.push_back(std::make_unique<Picture>(Halved(last)));
  }
  if (entry.levels.empty()) return picture;
  return *entry.levels[static_cast<std::size_t>(
      std::min(level, static_cast<int>(entry.levels.size())) - 1)];
}

void ShrunkPictures::BeginFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
