#include "platform/headless/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace platform::headless {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kClear{0, 0, 0, 0};

Picture Solid(int w, int h, Color32 c) {
  Picture p(w, h);
  p.Fill(c);
  return p;
}

// The whole texture stretched over `dest`.
TexturedQuad Whole(const Picture& tex, PixelRect dest, Color32 tint = kWhite,
                   FilterMode filter = FilterMode::Nearest) {
  return {&tex,
          {0.0f, 0.0f, static_cast<float>(tex.Width()), static_cast<float>(tex.Height())},
          dest,
          tint,
          filter};
}

int CountPixels(const Picture& p, Color32 c) {
  int n = 0;
  for (const Color32& px : p.Pixels()) n += px == c ? 1 : 0;
  return n;
}

void ExpectNear(Color32 actual, Color32 expected, int tolerance) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(BlendOver, MixesByTheSourceAlpha) {
  struct Case {
    Color32 destination, source, expected;
  };
  const std::vector<Case> cases = {
      {kBlack, kWhite, kWhite},                              // opaque replaces
      {kBlack, {255, 255, 255, 0}, kBlack},                  // clear keeps
      {kBlack, {255, 255, 255, 128}, {128, 128, 128, 255}},  // half white over black
      {kWhite, {0, 0, 0, 64}, {191, 191, 191, 255}},         // quarter black over white
      {kBlue, {255, 0, 0, 191}, {191, 0, 64, 255}},          // colours mix per channel
      {kClear, {255, 0, 0, 128}, {128, 0, 0, 128}},          // onto clear: coverage adds up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.source.a) << " over " << int(c.destination.r));
    ExpectNear(BlendOver(c.destination, c.source), c.expected, 1);
  }
}

TEST(DrawTexturedQuad, TintMultipliesColourAndAlpha) {
  struct Case {
    Color32 texel, tint, expected;
  };
  const std::vector<Case> cases = {
      {kWhite, kRed, kRed},
      {kWhite, {128, 255, 0, 255}, {128, 255, 0, 255}},
      {{200, 100, 50, 255}, {255, 128, 255, 255}, {200, 50, 50, 255}},
      {kWhite, {255, 255, 255, 128}, {128, 128, 128, 255}},             // half-transparent tint
      {{255, 255, 255, 128}, {255, 255, 255, 128}, {64, 64, 64, 255}},  // alphas multiply
      {kWhite, {255, 255, 255, 0}, kBlack},                             // invisible
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tint " << int(c.tint.r) << "," << int(c.tint.g) << ","
                                    << int(c.tint.b) << "," << int(c.tint.a));
    Picture target = Solid(4, 4, kBlack);
    Picture tex = Solid(2, 2, c.texel);
    DrawTexturedQuad(target, Whole(tex, {0, 0, 4, 4}, c.tint));
    ExpectNear(target.GetPixel(1, 2), c.expected, 1);
  }
}

// Tinting must hold for every sampling path: nearest, bilinear at texel centres (drawn as
// nearest), and bilinear while minifying or magnifying.
TEST(DrawTexturedQuad, TintAppliesWithEverySampling) {
  struct Case {
    FilterMode filter;
    int textureSide;
    float destinationSide;
  };
  const std::vector<Case> cases = {
      {FilterMode::Nearest, 8, 8},      {FilterMode::Nearest, 8, 5},
      {FilterMode::Bilinear, 8, 8},     {FilterMode::Bilinear, 96, 75},
      {FilterMode::Bilinear, 8, 20.5f},
  };
  const Color32 tint{255, 128, 64, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.textureSide << " -> " << c.destinationSide);
    Picture tex = Solid(c.textureSide, c.textureSide, kWhite);
    Picture target = Solid(24, 24, kBlack);
    DrawTexturedQuad(target,
                     Whole(tex, {0, 0, c.destinationSide, c.destinationSide}, tint, c.filter));
    ExpectNear(target.GetPixel(2, 2), tint, 1);
    ExpectNear(target.GetPixel(std::min(static_cast<int>(c.destinationSide), 24) - 1, 0), tint, 1);
  }
}

TEST(DrawTexturedQuad, FullyTransparentTexelsLeaveTheTargetUntouched) {
  Picture target(2, 1);
  target.Fill({10, 20, 30, 40});  // not opaque: an opaque write would show
  Picture tex = Solid(2, 1, {255, 255, 255, 0});
  for (FilterMode filter : {FilterMode::Nearest, FilterMode::Bilinear}) {
    DrawTexturedQuad(target, Whole(tex, {0, 0, 2, 1}, kWhite, filter));
    EXPECT_EQ(target.GetPixel(0, 0), (Color32{10, 20, 30, 40}));
    EXPECT_EQ(target.GetPixel(1, 0), (Color32{10, 20, 30, 40}));
  }
}

// A 2x1 texture, black then white, stretched over 8 pixels: nearest keeps a hard edge in the
// middle, bilinear ramps between the texel centres (pixels 2..5) and holds the ends flat.
TEST(DrawTexturedQuad, NearestKeepsHardEdgesBilinearRamps) {
  Picture tex(2, 1);
  tex.SetPixel(0, 0, kBlack);
  tex.SetPixel(1, 0, kWhite);

  Picture nearest = Solid(8, 1, kRed);
  DrawTexturedQuad(nearest, Whole(tex, {0, 0, 8, 1}, kWhite, FilterMode::Nearest));
  const std::vector<int> nearestRow = {0, 0, 0, 0, 255, 255, 255, 255};

  Picture bilinear = Solid(8, 1, kRed);
  DrawTexturedQuad(bilinear, Whole(tex, {0, 0, 8, 1}, kWhite, FilterMode::Bilinear));
  // Pixel centres 0.5 .. 7.5 map to texel space 0.125 .. 1.875; filtering at u - 0.5.
  const std::vector<int> bilinearRow = {0, 0, 32, 96, 159, 223, 255, 255};

  for (int x = 0; x < 8; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(nearest.GetPixel(x, 0).g, nearestRow[x]);
    EXPECT_NEAR(bilinear.GetPixel(x, 0).g, bilinearRow[x], 2);
    EXPECT_EQ(bilinear.GetPixel(x, 0).a, 255);
  }
}

TEST(DrawTexturedQuad, BilinearDoesNotBleedTheColourOfClearTexels) {
  // A clear-but-red texel beside an opaque white one: the edge fades white, never pink.
  Picture tex(2, 1);
  tex.SetPixel(0, 0, Color32{255, 0, 0, 0});
  tex.SetPixel(1, 0, kWhite);
  Picture target = Solid(8, 1, kBlack);
  DrawTexturedQuad(target, Whole(tex, {0, 0, 8, 1}, kWhite, FilterMode::Bilinear));
  for (int x = 0; x < 8; ++x) {
    const Color32 p = target.GetPixel(x, 0);
    EXPECT_EQ(p.r, p.g) << "pixel " << x;
    EXPECT_EQ(p.g, p.b) << "pixel " << x;
  }
}

TEST(DrawTexturedQuad, ClipsAtEveryEdgeOfTheTarget) {
  Picture tex = Solid(1, 1, kWhite);
  struct Case {
    PixelRect dest;
    int covered;
  };
  const std::vector<Case> cases = {
      {{-5, -5, 15, 15}, 100},        // larger than the target on all sides
      {{-3, 0, 2, 10}, 20},           // off the left
      {{8, 0, 14, 10}, 20},           // off the right
      {{0, -4, 10, 1}, 10},           // off the bottom
      {{0, 9, 10, 30}, 10},           // off the top
      {{20, 20, 30, 30}, 0},          // wholly outside
      {{-30, -30, -1, -1}, 0},        // wholly outside, negative side
      {{2.4f, 2.4f, 2.6f, 2.6f}, 1},  // covers one pixel centre
      {{2.6f, 2.6f, 3.4f, 3.4f}, 0},  // covers no pixel centre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.dest.x0 << "," << c.dest.y0 << " - " << c.dest.x1 << "," << c.dest.y1);
    Picture target = Solid(10, 10, kBlack);
    DrawTexturedQuad(target, Whole(tex, c.dest));
    EXPECT_EQ(CountPixels(target, kWhite), c.covered);
  }
}

TEST(DrawTexturedQuad, ClippedQuadKeepsItsTextureMapping) {
  // Four columns of distinct texels; the quad hangs two pixels off the left edge, so only the
  // third and fourth texel columns may appear, in place.
  Picture tex(4, 1);
  for (int x = 0; x < 4; ++x)
    tex.SetPixel(x, 0, Color32{static_cast<std::uint8_t>(50 * (x + 1)), 0, 0, 255});
  Picture target = Solid(4, 1, kBlack);
  DrawTexturedQuad(target, Whole(tex, {-2, 0, 2, 1}));
  EXPECT_EQ(target.GetPixel(0, 0).r, 150);
  EXPECT_EQ(target.GetPixel(1, 0).r, 200);
  EXPECT_EQ(target.GetPixel(2, 0), kBlack);
}

TEST(DrawTexturedQuad, ReversedDestinationMirrors) {
  Picture tex(2, 2);
  tex.SetPixel(0, 0, kRed);    // bottom-left
  tex.SetPixel(1, 0, kWhite);  // bottom-right
  tex.SetPixel(0, 1, kBlue);   // top-left
  tex.SetPixel(1, 1, kBlack);  // top-right
  struct Case {
    PixelRect dest;
    Color32 bottomLeft, topLeft;
  };
  const std::vector<Case> cases = {
      {{0, 0, 2, 2}, kRed, kBlue},
      {{2, 0, 0, 2}, kWhite, kBlack},  // mirrored left-right
      {{0, 2, 2, 0}, kBlue, kRed},     // mirrored upside down
  };
  for (const Case& c : cases) {
    Picture target = Solid(2, 2, kClear);
    DrawTexturedQuad(target, Whole(tex, c.dest));
    EXPECT_EQ(target.GetPixel(0, 0), c.bottomLeft);
    EXPECT_EQ(target.GetPixel(0, 1), c.topLeft);
  }
}

// Source rectangles beyond the picture clamp to its edge texels, or tile a repeating picture.
TEST(DrawTexturedQuad, SourceBeyondThePictureClampsOrRepeats) {
  struct Case {
    WrapMode wrap;
    FilterMode filter;
    std::vector<Color32> row;
  };
  const std::vector<Case> cases = {
      {WrapMode::Clamp, FilterMode::Nearest, {kRed, kBlue, kBlue, kBlue, kRed, kRed}},
      {WrapMode::Repeat, FilterMode::Nearest, {kRed, kBlue, kRed, kBlue, kRed, kBlue}},
      {WrapMode::Repeat, FilterMode::Bilinear, {kRed, kBlue, kRed, kBlue, kRed, kBlue}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.wrap) << " " << static_cast<int>(c.filter));
    Picture tex(2, 1, c.filter, c.wrap);
    tex.SetPixel(0, 0, kRed);
    tex.SetPixel(1, 0, kBlue);
    Picture target = Solid(6, 1, kBlack);
    // u from 0 to 4 over the first four pixels, from -2 to 0 over the last two.
    DrawTexturedQuad(target, {&tex, {0, 0, 4, 1}, {0, 0, 4, 1}, kWhite, c.filter});
    DrawTexturedQuad(target, {&tex, {-2, 0, 0, 1}, {4, 0, 6, 1}, kWhite, c.filter});
    for (int x = 0; x < 6; ++x) EXPECT_EQ(target.GetPixel(x, 0), c.row[x]) << "pixel " << x;
  }
}

TEST(DrawTexturedQuad, SourceRectangleSelectsPartOfTheTexture) {
  Picture tex(4, 4);
  tex.Fill(kBlack);
  tex.SetPixel(2, 3, kRed);
  Picture target = Solid(3, 3, kWhite);
  DrawTexturedQuad(target, {&tex, {2, 3, 3, 4}, {0, 0, 3, 3}, kWhite, FilterMode::Nearest});
  EXPECT_EQ(CountPixels(target, kRed), 9);
}

TEST(DrawTexturedQuad, LaterQuadsDrawOnTop) {
  Picture red = Solid(1, 1, kRed);
  Picture blue = Solid(1, 1, kBlue);
  Picture target = Solid(4, 1, kBlack);
  DrawTexturedQuad(target, Whole(red, {0, 0, 3, 1}));
  DrawTexturedQuad(target, Whole(blue, {2, 0, 4, 1}));
  EXPECT_EQ(target.GetPixel(1, 0), kRed);
  EXPECT_EQ(target.GetPixel(2, 0), kBlue);
  EXPECT_EQ(target.GetPixel(3, 0), kBlue);
}

TEST(DrawTexturedQuad, DegenerateInputDrawsNothing) {
  Picture tex = Solid(1, 1, kWhite);
  Picture empty(0, 0);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<TexturedQuad> quads = {
      {nullptr, {0, 0, 1, 1}, {0, 0, 4, 4}, kWhite, FilterMode::Nearest},
      {&empty, {0, 0, 1, 1}, {0, 0, 4, 4}, kWhite, FilterMode::Nearest},
      Whole(tex, {1, 1, 1, 3}),
      Whole(tex, {nan, 0, 4, 4}),
      Whole(tex, {-inf, 0, inf, 4}),
      Whole(tex, {0, 0, 4, 4}, {255, 255, 255, 0}),
  };
  for (const TexturedQuad& q : quads) {
    Picture target = Solid(4, 4, kBlack);
    DrawTexturedQuad(target, q);
    EXPECT_EQ(CountPixels(target, kBlack), 16);
  }
}

// The software renderer draws a frame in bands of rows; a quad split over bands must look
// exactly like the quad drawn at once, whatever the sampling and scale.
TEST(DrawTexturedQuad, DrawingBandByBandMatchesDrawingAtOnce) {
  Picture tex(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      tex.SetPixel(x, y,
                   Color32{static_cast<std::uint8_t>(36 * x), static_cast<std::uint8_t>(50 * y),
                           static_cast<std::uint8_t>(17 * (x + y)),
                           static_cast<std::uint8_t>(x == 0 ? 0 : 60 * y + 15)});
    }
  }
  const std::vector<PixelRect> destinations = {
      {1.3f, 0.6f, 30.7f, 37.2f},  // magnified
      {2.0f, 3.0f, 6.1f, 5.3f},    // minified
      {30.0f, 35.5f, 3.0f, 1.5f},  // mirrored both ways
  };
  for (FilterMode filter : {FilterMode::Nearest, FilterMode::Bilinear}) {
    for (const PixelRect& d : destinations) {
      const TexturedQuad quad = Whole(tex, d, {200, 220, 255, 230}, filter);
      Picture once = Solid(32, 40, kBlue);
      DrawTexturedQuad(once, quad);
      for (int band : {1, 3, 16}) {
        Picture banded = Solid(32, 40, kBlue);
        for (int row = 0; row < 40; row += band) DrawTexturedQuad(banded, quad, {row, row + band});
        EXPECT_EQ(banded.Pixels(), once.Pixels())
            << "band " << band << ", filter " << static_cast<int>(filter);
      }
    }
  }
}

TEST(FillRect, BlendsAndClips) {
  Picture target = Solid(4, 4, kBlack);
  FillRect(target, {-1, -1, 2, 2}, kWhite);
  FillRect(target, {3, 3, 9, 9}, {255, 255, 255, 128});
  FillRect(target, {0, 0, 4, 4}, kRed, {1, 1});  // an empty row range draws nothing
  EXPECT_EQ(CountPixels(target, kWhite), 4);
  ExpectNear(target.GetPixel(3, 3), {128, 128, 128, 255}, 1);
  EXPECT_EQ(target.GetPixel(2, 2), kBlack);
}

}  // namespace
}  // namespace platform::headless
