#include "platform/headless/software_renderer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/text/font_library.h"

namespace platform::headless {
namespace {

constexpr Color32 kBackground{0, 0, 0, 255};

// A 100x100 screen showing world x and y from -5 to 5: ten pixels per world unit, the world
// origin at pixel (50, 50).
RenderList MakeList() {
  RenderList list;
  list.camera.SetScreenSize(100, 100);
  list.camera.SetOrthographicSize(5.0f);
  list.camera.SetPosition({0.0f, 0.0f, -10.0f});
  list.clearColor = Color::Black();
  return list;
}

void AddQuad(RenderList& list, const Picture* picture, Vec2 min, Vec2 max, Color tint) {
  RenderQuad q;
  q.picture = picture;
  q.corners[0] = min;
  q.corners[1] = {max.x, min.y};
  q.corners[2] = max;
  q.corners[3] = {min.x, max.y};
  q.tint = tint;
  list.quads.push_back(q);
  list.commands.push_back(
      {RenderCommand::Kind::Quad, static_cast<std::uint32_t>(list.quads.size() - 1)});
}

int CountWhere(const Picture& p, int x0, int y0, int x1, int y1, bool (*test)(Color32)) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += test(p.GetPixel(x, y)) ? 1 : 0;
  }
  return n;
}

TEST(SoftwareRenderer, ClearsToAnOpaqueClearColourAtTheScreenSize) {
  RenderList list = MakeList();
  list.camera.SetScreenSize(30, 20);
  list.clearColor = {0.2f, 0.4f, 0.6f, 0.0f};
  Picture target(1, 1);
  SoftwareRenderer renderer(nullptr);
  renderer.Render(list, target);
  ASSERT_EQ(target.Width(), 30);
  ASSERT_EQ(target.Height(), 20);
  EXPECT_EQ(target.GetPixel(29, 19), (Color32{51, 102, 153, 255}));
}

TEST(SoftwareRenderer, PlacesQuadsThroughTheCamera) {
  RenderList list = MakeList();
  Picture white(2, 2);
  white.Fill({255, 255, 255, 255});
  AddQuad(list, &white, {0.0f, 0.0f}, {1.0f, 2.0f}, Color::White());  // pixels 50..59 x 50..69
  Picture target(0, 0);
  SoftwareRenderer(nullptr).Render(list, target);
  auto isWhite = +[](Color32 c) { return c == Color32{255, 255, 255, 255}; };
  EXPECT_EQ(CountWhere(target, 0, 0, 100, 100, isWhite), 10 * 20);
  EXPECT_EQ(CountWhere(target, 50, 50, 60, 70, isWhite), 10 * 20);
}

TEST(SoftwareRenderer, FollowsTheCommandOrderAndDrawsSolidQuadsWithoutPicture) {
  RenderList list = MakeList();
  AddQuad(list, nullptr, {-2.0f, -2.0f}, {1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  AddQuad(list, nullptr, {0.0f, 0.0f}, {2.0f, 2.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  Picture target(0, 0);
  SoftwareRenderer renderer(nullptr);
  renderer.Render(list, target);
  EXPECT_EQ(target.GetPixel(55, 55), (Color32{0, 0, 255, 255}));  // the later quad wins
  EXPECT_EQ(target.GetPixel(45, 45), (Color32{255, 0, 0, 255}));

  std::swap(list.commands[0], list.commands[1]);
  renderer.Render(list, target);
  EXPECT_EQ(target.GetPixel(55, 55), (Color32{255, 0, 0, 255}));
}

TEST(SoftwareRenderer, SamplesUvRegionsAsThePictureAsks) {
  // Left half black, right half white; the quad shows only the right half.
  Picture picture(2, 1, FilterMode::Nearest);
  picture.SetPixel(0, 0, Color32{0, 0, 0, 255});
  picture.SetPixel(1, 0, Color32{255, 255, 255, 255});
  RenderList list = MakeList();
  AddQuad(list, &picture, {-1.0f, -1.0f}, {1.0f, 1.0f}, Color::White());
  list.quads[0].uv = {0.5f, 0.0f, 0.5f, 1.0f};
  Picture target(0, 0);
  SoftwareRenderer(nullptr).Render(list, target);
  EXPECT_EQ(target.GetPixel(41, 50), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(target.GetPixel(58, 50), (Color32{255, 255, 255, 255}));
}

class SoftwareRendererText : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(fonts_.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts"), 0);
    fonts_.SetDefaultFont("DejaVuSans");
  }

  Picture Draw(std::string_view font, std::string_view text, TextAlignment alignment,
               float size = 2.0f, Vec2 scale = {1.0f, 1.0f}) {
    RenderList list = MakeList();
    platform::RenderText run;
    run.font = font;
    run.text = text;
    run.size = size;
    run.scale = scale;
    run.color = {1.0f, 1.0f, 0.0f, 1.0f};
    run.alignment = alignment;
    run.anchor = {0.0f, 0.0f};
    list.texts.push_back(run);
    list.commands.push_back({RenderCommand::Kind::Text, 0});
    Picture target(0, 0);
    SoftwareRenderer renderer(&fonts_);
    renderer.Render(list, target);
    return target;
  }

  static bool Inked(Color32 c) { return c.r > 128 && c.g > 128 && c.b < 64; }

  text::FontLibrary fonts_;
};

TEST_F(SoftwareRendererText, DrawsTextInItsColourOnEachSideOfTheAnchorByAlignment) {
  struct Case {
    TextAlignment alignment;
    bool inkLeft, inkRight;
  };
  const std::vector<Case> cases = {
      {TextAlignment::Left, false, true},
      {TextAlignment::Center, true, true},
      {TextAlignment::Right, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    const Picture p = Draw("DejaVuSans-Bold", "HHHH", c.alignment);
    EXPECT_EQ(CountWhere(p, 0, 0, 49, 100, Inked) > 0, c.inkLeft);
    EXPECT_EQ(CountWhere(p, 51, 0, 100, 100, Inked) > 0, c.inkRight);
    // Vertically centred on the anchor: ink above and below the middle row.
    EXPECT_GT(CountWhere(p, 0, 51, 100, 100, Inked), 0);
    EXPECT_GT(CountWhere(p, 0, 0, 100, 49, Inked), 0);
  }
}

TEST_F(SoftwareRendererText, LineHeightFollowsTheWorldSize) {
  // The ink of "H" spans about its cap height, which grows with the text size.
  auto inkRows = [](const Picture& p) {
    int rows = 0;
    for (int y = 0; y < p.Height(); ++y) {
      bool any = false;
      for (int x = 0; x < p.Width() && !any; ++x) any = Inked(p.GetPixel(x, y));
      rows += any ? 1 : 0;
    }
    return rows;
  };
  const int small = inkRows(Draw("DejaVuSans", "H", TextAlignment::Center, 2.0f));
  const int large = inkRows(Draw("DejaVuSans", "H", TextAlignment::Center, 4.0f));
  EXPECT_GT(small, 5);
  EXPECT_NEAR(large, 2 * small, 2);
}

TEST_F(SoftwareRendererText, SqueezedScaleNarrowsTheText) {
  auto inkColumns = [](const Picture& p) {
    int columns = 0;
    for (int x = 0; x < p.Width(); ++x) {
      bool any = false;
      for (int y = 0; y < p.Height() && !any; ++y) any = Inked(p.GetPixel(x, y));
      columns += any ? 1 : 0;
    }
    return columns;
  };
  const int wide = inkColumns(Draw("DejaVuSans", "HH", TextAlignment::Center));
  const int narrow =
      inkColumns(Draw("DejaVuSans", "HH", TextAlignment::Center, 2.0f, {0.5f, 1.0f}));
  EXPECT_NEAR(narrow, wide / 2, 2);
}

TEST_F(SoftwareRendererText, UnknownFontFallsBackToTheDefault) {
  const Picture fallback = Draw("NoSuchFont", "H", TextAlignment::Center);
  const Picture regular = Draw("DejaVuSans", "H", TextAlignment::Center);
  EXPECT_GT(CountWhere(fallback, 0, 0, 100, 100, Inked), 0);
  EXPECT_EQ(fallback.Pixels(), regular.Pixels());
}

TEST_F(SoftwareRendererText, DegenerateSizesDrawNothing) {
  for (float size : {0.0f, 0.01f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
    const Picture p = Draw("DejaVuSans", "H", TextAlignment::Center, size);
    EXPECT_EQ(CountWhere(p, 0, 0, 100, 100, Inked), 0) << size;
  }
}

// A smooth picture drawn at a seventh of its size shows the average of its texels: one-texel
// stripes of red and blue become an even purple, and a clear half with a white half becomes
// white at half cover, never a grey fringe. A nearest picture keeps its texels.
TEST(SoftwareRenderer, SmoothPicturesShrunkFarShowTheAverageOfTheirTexels) {
  struct Case {
    const char* name;
    FilterMode filter;
    Color32 even, odd;
    Color32 want;  // over the black background
    int tolerance;
  };
  const Case cases[] = {
      {"stripes", FilterMode::Bilinear, {240, 0, 0, 255}, {0, 0, 240, 255}, {120, 0, 120, 255}, 6},
      {"half clear",
       FilterMode::Bilinear,
       {255, 255, 255, 255},
       {0, 0, 0, 0},
       {128, 128, 128, 255},
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 56 texels over 8 pixels: each pixel centre falls on one texel centre, so without the
    // halved copies the stripes would show as stripes.
    Picture picture(56, 56, c.filter);
    for (int y = 0; y < 56; ++y) {
      for (int x = 0; x < 56; ++x) picture.SetPixel(x, y, x % 2 == 0 ? c.even : c.odd);
    }
    RenderList list = MakeList();
    AddQuad(list, &picture, {-0.4f, -0.4f}, {0.4f, 0.4f}, Color::White());  // 8x8 pixels
    list.quads.back().filter = c.filter;
    Picture target(1, 1);
    SoftwareRenderer renderer(nullptr);
    renderer.Render(list, target);
    for (int y = 47; y < 53; ++y) {
      for (int x = 47; x < 53; ++x) {
        const Color32 got = target.GetPixel(x, y);
        EXPECT_NEAR(got.r, c.want.r, c.tolerance) << x << "," << y;
        EXPECT_NEAR(got.g, c.want.g, c.tolerance) << x << "," << y;
        EXPECT_NEAR(got.b, c.want.b, c.tolerance) << x << "," << y;
      }
    }
  }
}

// A quad thinner than a pixel is widened about its middle to one pixel; one that already
// covers a pixel keeps that pixel, and one of zero width draws nothing.
TEST(SoftwareRenderer, QuadsThinnerThanAPixelCoverOnePixel) {
  struct Case {
    float x0, x1;  // world units, ten pixels each
    int first, count;
  };
  const Case cases[] = {
      {0.01f, 0.04f, 50, 1},  // pixels 50.1 to 50.4: no pixel centre inside
      {0.04f, 0.09f, 50, 1},  // 50.4 to 50.9: already covers pixel 50
      {0.09f, 0.14f, 51, 1},  // 50.9 to 51.4: middle in pixel 51
      {0.0f, 0.0f, 0, 0},     // nothing
      {0.0f, 0.2f, 50, 2},    // two pixels wide: as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x0) + " to " + std::to_string(c.x1));
    RenderList list = MakeList();
    AddQuad(list, nullptr, {c.x0, -2.0f}, {c.x1, 2.0f}, Color::White());
    Picture target(1, 1);
    SoftwareRenderer renderer(nullptr);
    renderer.Render(list, target);
    int first = -1, count = 0;
    for (int x = 0; x < 100; ++x) {
      if (target.GetPixel(x, 50).r == 255) {
        if (first < 0) first = x;
        ++count;
      }
    }
    EXPECT_EQ(count, c.count);
    if (c.count > 0) {
      EXPECT_EQ(first, c.first);
    }
  }
}

}  // namespace
}  // namespace platform::headless
