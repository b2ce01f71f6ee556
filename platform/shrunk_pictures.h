#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace platform {

// Halved copies of smoothly sampled pictures (a mip chain kept as plain pictures), so a
// sprite drawn at a fraction of its pixel size is sampled from a copy near the size it is
// drawn at. Sampling the full picture bilinearly would read four texels out of every
// sixteen or more and skip the rest: thin strokes break up and digits turn jagged.
//
// Each backend keeps one and asks it per quad; the copies are built the first time a picture
// is drawn that small and rebuilt when its pixels change. The headless, desktop and browser
// renderers pick copies by the same rule, so they stay alike.
class ShrunkPictures {
 public:
  // How many times a picture is halved when `texelsPerPixel` of its texels land on one
  // screen pixel along its more squeezed axis: none below 2, then floor(log2).
  static int LevelFor(float texelsPerPixel);
  // Texels per screen pixel along the more squeezed axis when the part `uv` (picture
  // fractions) of `picture` is drawn between the opposite screen corners `a` and `b`.
  static float TexelsPerPixel(const Picture& picture, const Rect& uv, Vec2 a, Vec2 b);

  // The picture to sample: `picture` itself when it is drawn at least half size or is sampled
  // nearest (pixel art keeps its hard edges), else the copy halved LevelFor() times, never
  // halved below two pixels along either axis (SDL's software renderer cannot stretch a
  // one-pixel texture smoothly). Valid until the next BeginFrame().
  const Picture& For(const Picture& picture, float texelsPerPixel);

  // Call once per frame: copies of pictures not drawn small for a while are dropped.
  void BeginFrame();
  void Clear() { entries_.clear(); }
  std::size_t Size() const { return entries_.size(); }

  // `source` halved: each pixel the average of a 2×2 block (the last row or column repeats
  // on odd sizes), weighted by alpha so clear texels do not darken the edges.
  static Picture Halved(const Picture& source);

 private:
  struct Entry {
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
    std::vector<std::unique_ptr<Picture>> levels;  // levels[0] is halved once
  };

  std::unordered_map<const Picture*, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
