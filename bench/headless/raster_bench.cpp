// Inner-loop costs of the rasteriser: one large quad per iteration, reported per pixel.
#include <benchmark/benchmark.h>

#include "platform/headless/raster.h"

namespace {

using platform::Color32;
using platform::FilterMode;
using platform::Picture;
using platform::headless::TexturedQuad;

constexpr int kSide = 1000;

// Opaque inside with a soft rim, like a sprite.
Picture MakeTexture(bool soft) {
  Picture p(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The rim is 4 pixels wide on each side: 0 to 3 and 60 to 63. With soft false it gets alpha
      // 255 like the rest.
      const bool rim = x < 4 || y < 4 || x >= 60 || y >= 60;
      p.SetPixel(x, y, Color32{200, 150, 100, static_cast<std::uint8_t>(soft && rim ? 128 : 255)});
    }
  }
  return p;
}

void DrawLarge(benchmark::State& state, FilterMode filter, Color32 tint, bool soft) {
  Picture target(kSide, kSide);
  target.Fill({10, 20, 30, 255});
  const Picture texture = MakeTexture(soft);
  // The quad holds a pointer to texture, which must outlive it. 64 texels stretch over 1,000
  // pixels, about 15.6 pixels per texel.
  const TexturedQuad quad{&texture, {0, 0, 64, 64}, {0, 0, kSide, kSide}, tint, filter};
  for (auto _ : state) {
    platform::headless::DrawTexturedQuad(target, quad);
    benchmark::DoNotOptimize(target.Pixels().data());
  }
  // kIsRate divides the pixel count by the elapsed time and kInvert flips that into seconds per
  // pixel: 100 iterations draw 1e8 pixels, and if they take 0.2 s the result is 2e-9, or 2 ns.
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSide * kSide,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kTint{230, 128, 100, 255};
// Same colour as kTint with a lower alpha, so the gap between the tinted and faded runs shows the
// cost of translucency; the texture itself is opaque in both.
constexpr Color32 kFaded{230, 128, 100, 160};

void BM_NearestPlain(benchmark::State& s) {
  DrawLarge(s, FilterMode::Nearest, kWhite, false);
}
void BM_NearestTinted(benchmark::State& s) {
  DrawLarge(s, FilterMode::Nearest, kTint, false);
}
void BM_NearestFaded(benchmark::State& s) {
  DrawLarge(s, FilterMode::Nearest, kFaded, false);
}
void BM_BilinearPlain(benchmark::State& s) {
  DrawLarge(s, FilterMode::Bilinear, kWhite, true);
}
void BM_BilinearTinted(benchmark::State& s) {
  DrawLarge(s, FilterMode::Bilinear, kTint, true);
}

BENCHMARK(BM_NearestPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestTinted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestFaded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilinearPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilinearTinted)->Unit(benchmark::kMillisecond);

}  // namespace
