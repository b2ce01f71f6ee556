// The SDL drawing path against the software renderer, on SDL's software renderer drawing into
// a plain surface: no display needed.
#include "platform/sdl/gpu_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "image_difference.h"
#include "platform/headless/software_renderer.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::Picture;
using platform::RenderList;
using platform::RenderQuad;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// One world unit per pixel, world (0, 0) at the bottom-left corner of the screen.
platform::Camera PixelCamera() {
  // The orthographic size is half the visible height: 24 units above and below the centre cover 48
  // pixels. Centring the camera at (32, 24) then puts world (0, 0) in the corner, so the quad
  // corners in the cases can be read as pixel positions.
  platform::Camera camera;
  camera.SetScreenSize(kWidth, kHeight);
  camera.SetOrthographicSize(kHeight / 2.0f);
  camera.SetPosition({kWidth / 2.0f, kHeight / 2.0f, -10.0f});
  return camera;
}

// A 4×4 picture of distinct colours, with a transparent and a half-transparent texel.
std::shared_ptr<Picture> Checker(platform::FilterMode filter = platform::FilterMode::Nearest) {
  auto picture = std::make_shared<Picture>(4, 4, filter);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Red grows with x and green with y, so a mirrored or shifted texel shows up as a wrong
      // colour. Texel (2, 1) is (160, 100, 20), and the largest value, 40 + 60 * 3 = 220, still
      // fits a byte.
      picture->SetPixel(
          x, y,
          Color32{static_cast<std::uint8_t>(40 + 60 * x), static_cast<std::uint8_t>(40 + 60 * y),
                  static_cast<std::uint8_t>(x == y ? 230 : 20), 255});
    }
  }
  // White under zero alpha: a renderer that ignored alpha here would leave a bright block.
  picture->SetPixel(0, 3, Color32{255, 255, 255, 0});
  picture->SetPixel(3, 0, Color32{255, 0, 0, 128});
  return picture;
}

// The corners run from (x0, y0) along x first and then up. Nothing sorts them, so passing x0
// greater than x1 mirrors the picture, and y0 greater than y1 turns it upside down. The quad keeps
// a bare pointer, so the picture must outlive every list that holds it; a null picture gives a
// solid quad in the tint.
RenderQuad Quad(const Picture* picture, float x0, float y0, float x1, float y1,
                Color tint = Color::White()) {
  RenderQuad q;
  q.picture = picture;
  q.corners[0] = {x0, y0};
  q.corners[1] = {x1, y0};
  q.corners[2] = {x1, y1};
  q.corners[3] = {x0, y1};
  q.tint = tint;
  if (picture != nullptr) q.filter = picture->Filter();
  return q;
}

RenderList ListOf(std::vector<RenderQuad> quads) {
  RenderList list;
  list.camera = PixelCamera();
  list.clearColor = {0.1f, 0.2f, 0.3f, 1.0f};
  for (std::size_t i = 0; i < quads.size(); ++i) {
    list.quads.push_back(quads[i]);
    // Each command refers to its quad by index, so quads and commands must grow together. The
    // position in the vector also goes in as the sequence, which puts later quads on top, as
    // LaterCommandsOnTop relies on.
    list.commands.push_back({platform::RenderCommand::Kind::Quad, static_cast<std::uint32_t>(i),
                             quads[i].order, i, false});
  }
  return list;
}

// Gives each test a fresh surface, SDL renderer and GpuRenderer, so no texture is carried over
// from one test to the next. Draw and Reference take the same list through the two drawing paths
// and return pictures that can be compared.
class SurfaceRenderer : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    gpu_ = std::make_unique<platform::sdl::GpuRenderer>(renderer_, nullptr);
  }
  void TearDown() override {
    // The order matters: the GpuRenderer works through the SDL renderer, which in turn draws into
    // the surface, so each goes before what it depends on. The null checks are for a SetUp that
    // stopped half way, since TearDown runs then too.
    gpu_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }

  // The default key keeps repeated calls within one scene, so textures from an earlier call may be
  // used again. Only tests about a scene change pass another key.
  Picture Draw(const RenderList& list, std::uint64_t sceneKey = 1) {
    gpu_->Draw(list, sceneKey);
    Picture out(0, 0);
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a Picture.
    EXPECT_TRUE(gpu_->ReadBack(out, &error)) << error;
    return out;
  }

  static Picture Reference(const RenderList& list) {
    Picture out(0, 0);
    platform::headless::SoftwareRenderer(nullptr).Render(list, out);
    return out;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<platform::sdl::GpuRenderer> gpu_;
};

// The share is of all 64 * 48 = 3072 pixels. Zero lets no pixel leave the colour tolerance, and
// 0.02 lets up to 61 do so.
struct DrawCase {
  std::string name;
  std::vector<RenderQuad> quads;
  // Scaled textures are stepped through with each renderer's own rounding; a texel boundary
  // may land one pixel apart.
  double maxDifferingShare = 0.0;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.name;
}

class DrawsLikeTheSoftwareRenderer : public SurfaceRenderer,
                                     public testing::WithParamInterface<DrawCase> {};

// The shared pictures live for the whole program, because the cases below hold only bare pointers
// to them.
const std::shared_ptr<Picture> kChecker = Checker();
const std::shared_ptr<Picture> kEmpty = std::make_shared<Picture>(0, 0);

// A plain white smooth picture, as the board's line sprite is.
std::shared_ptr<Picture> White(int side) {
  auto picture = std::make_shared<Picture>(side, side, platform::FilterMode::Bilinear);
  picture->Fill(Color32{255, 255, 255, 255});
  return picture;
}
const std::shared_ptr<Picture> kLine = White(8);

// Stripes one texel wide: drawn at an eighth of its size, only the halved copies average them.
std::shared_ptr<Picture> Stripes() {
  // At an eighth of its size each screen pixel covers 8 by 8 texels, half of them reddish and half
  // bluish, so the plain average is (145, 40, 145). Sampling single texels would give one of the
  // two colours instead.
  auto picture = std::make_shared<Picture>(64, 64, platform::FilterMode::Bilinear);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      picture->SetPixel(x, y, x % 2 == 0 ? Color32{250, 40, 40, 255} : Color32{40, 40, 250, 255});
    }
  }
  return picture;
}
const std::shared_ptr<Picture> kStripes = Stripes();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_P(DrawsLikeTheSoftwareRenderer, WithinRounding) {
  const RenderList list = ListOf(GetParam().quads);
  const Picture drawn = Draw(list);
  const Picture reference = Reference(list);
  // Allowed difference per channel, enough for blending that rounds differently. It is separate
  // from the share of pixels that may go beyond it.
  constexpr int kTolerance = 3;
  const image_compare::ImageDifference d = sdl_test::Difference(drawn, reference, kTolerance);
  ASSERT_TRUE(d.sameSize);
  EXPECT_LE(static_cast<double>(d.differing) / (kWidth * kHeight), GetParam().maxDifferingShare)
      << d.differing << " pixels differ, by up to " << d.largest;
}

// No case spells out its pixels; the software renderer's picture of the same list is the expected
// result. In FarBeyondTheScreen each texel is 20000 / 4 = 5000 units wide and the screen starts at
// 0, so the whole screen falls inside texel (2, 2) and no texel boundary is visible.
INSTANTIATE_TEST_SUITE_P(
    Quads, DrawsLikeTheSoftwareRenderer,
    testing::Values(
        DrawCase{"NothingButTheClearColour", {}},
        DrawCase{"SolidOpaque", {Quad(nullptr, 10, 10, 30, 20, {1, 0, 0, 1})}},
        DrawCase{"SolidHalfTransparent", {Quad(nullptr, 10, 10, 30, 20, {1, 1, 0, 0.5f})}},
        DrawCase{"SolidWithFractionalEdges", {Quad(nullptr, 10.4f, 9.6f, 30.5f, 20.49f, {0, 1, 0, 1})}},
        DrawCase{"TexturedWholeTimesEight", {Quad(kChecker.get(), 8, 8, 40, 40)}},
        DrawCase{"TexturedOneToOne", {Quad(kChecker.get(), 5, 6, 9, 10)}},
        DrawCase{"TexturedFractionalEdges", {Quad(kChecker.get(), 8.3f, 7.6f, 39.2f, 40.7f)}, 0.02},
        DrawCase{"Tinted", {Quad(kChecker.get(), 8, 8, 40, 40, {1, 0.5f, 0.25f, 0.8f})}},
        DrawCase{"MirroredSideways", {Quad(kChecker.get(), 40, 8, 8, 40)}},
        DrawCase{"UpsideDown", {Quad(kChecker.get(), 8, 40, 40, 8)}},
        DrawCase{"PartlyOffTheScreen", {Quad(kChecker.get(), -100, -52, 28, 24)}, 0.02},
        DrawCase{"FarBeyondTheScreen", {Quad(kChecker.get(), -10000, -10000, 10000, 10000)}},
        DrawCase{"EntirelyOffTheScreen", {Quad(kChecker.get(), 100, 100, 140, 140)}},
        DrawCase{"LaterCommandsOnTop",
                 {Quad(kChecker.get(), 8, 8, 40, 40), Quad(nullptr, 20, 20, 50, 30, {0, 0, 1, 0.7f})}},
        DrawCase{"NotANumberCornersDrawNothing", {Quad(kChecker.get(), kNaN, 8, 40, 40)}},
        DrawCase{"AnEmptyPictureDrawsNothing", {Quad(kEmpty.get(), 8, 8, 40, 40)}},
        DrawCase{"ZeroSizedQuadsDrawNothing", {Quad(kChecker.get(), 8, 8, 8, 40)}},
        DrawCase{"ThinSolidLinesStayOnePixelWide",
                 {Quad(nullptr, 10.1f, 4, 10.5f, 40, {0, 0, 0, 1}),
                  Quad(nullptr, 4, 20.6f, 60, 20.9f, {0, 0, 0, 1})}},
        DrawCase{"ThinTexturedLinesStayOnePixelWide",
                 {Quad(kLine.get(), 10.1f, 4, 10.5f, 40, {0.3f, 0.3f, 0.3f, 1}),
                  Quad(kLine.get(), 4, 20.6f, 60, 20.9f, {0.3f, 0.3f, 0.3f, 1})}},
        DrawCase{"ShrunkPicturesAreAveraged", {Quad(kStripes.get(), 8, 8, 16, 16)}},
        DrawCase{"PartOfThePicture",
                 [] {
                   RenderQuad q = Quad(kChecker.get(), 8, 8, 40, 40);
                   // These are fractions of the picture: on 4 texels 0.25 is one texel and 0.5 is
                   // two, so the edges fall between texels and the case needs no allowance for
                   // rounding.
                   q.uv = {0.25f, 0.25f, 0.5f, 0.5f};
                   return std::vector<RenderQuad>{q};
                 }()}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

// One pixel is enough where a single quad fills the screen with one colour, or where there is only
// the clear colour.
Color32 CentreOf(const Picture& picture) {
  return picture.GetPixel(kWidth / 2, kHeight / 2);
}

TEST_F(SurfaceRenderer, PixelChangesShowOnceApplied) {
  Picture picture(1, 1);
  picture.SetPixel(0, 0, Color32{255, 0, 0, 255});
  const RenderList list = ListOf({Quad(&picture, 0, 0, kWidth, kHeight)});
  EXPECT_EQ(CentreOf(Draw(list)), (Color32{255, 0, 0, 255}));
  // The list points at this same picture, so the change is already in what the next Draw reads. It
  // must stay out of sight until Apply announces it.
  picture.SetPixel(0, 0, Color32{0, 255, 0, 255});
  EXPECT_EQ(CentreOf(Draw(list)), (Color32{255, 0, 0, 255})) << "uploaded before Apply";
  picture.Apply();
  EXPECT_EQ(CentreOf(Draw(list)), (Color32{0, 255, 0, 255}));
}

TEST_F(SurfaceRenderer, ANewSceneUploadsItsPicturesAfresh) {
  // A picture of the next scene may live where one of the last scene lived, with the same
  // size and version number.
  Picture picture(1, 1);
  picture.SetPixel(0, 0, Color32{255, 0, 0, 255});
  const RenderList list = ListOf({Quad(&picture, 0, 0, kWidth, kHeight)});
  Draw(list, 1);
  // There is no Apply here on purpose: under the old key the change would stay hidden, so the blue
  // pixel can only come from the new key.
  picture.SetPixel(0, 0, Color32{0, 0, 255, 255});
  EXPECT_EQ(CentreOf(Draw(list, 2)), (Color32{0, 0, 255, 255}));
}

TEST_F(SurfaceRenderer, ANewPictureAtAFreedOnesAddressIsUploaded) {
  // Within one scene: a board rebuilt in place, same address, same size.
  Picture picture(1, 1);
  picture.SetPixel(0, 0, Color32{255, 0, 0, 255});
  const RenderList list = ListOf({Quad(&picture, 0, 0, kWidth, kHeight)});
  Draw(list);
  // Assignment replaces the contents but not the address, so the pointer in the list stays valid.
  // With address, size and scene key all unchanged, the renderer has to tell the two pictures
  // apart by something else.
  picture = Picture(1, 1);
  picture.SetPixel(0, 0, Color32{0, 0, 255, 255});
  EXPECT_EQ(CentreOf(Draw(list)), (Color32{0, 0, 255, 255}));
}

TEST_F(SurfaceRenderer, ResizedPicturesGetANewTexture) {
  Picture picture(1, 1);
  picture.SetPixel(0, 0, Color32{255, 0, 0, 255});
  const RenderList list = ListOf({Quad(&picture, 0, 0, kWidth, kHeight)});
  Draw(list);
  // Going from 1 by 1 to 2 by 2 means the old texture cannot hold the new pixels. The quad needs
  // no change, as its corners are in world units and not in texels.
  picture = Picture(2, 2);
  picture.Fill(Color32{0, 255, 0, 255});
  EXPECT_EQ(CentreOf(Draw(list)), (Color32{0, 255, 0, 255}));
}

TEST_F(SurfaceRenderer, TexturesNotDrawnForAWhileAreDropped) {
  Picture picture(2, 2);
  Draw(ListOf({Quad(&picture, 0, 0, 10, 10)}));
  EXPECT_EQ(gpu_->Textures().Size(), 1u);
  const RenderList empty = ListOf({});
  // Frames are counted by calls to Draw, so empty ones age the texture without any waiting. The
  // test asks only that it is gone after 400 of them, not at which frame it goes.
  for (int frame = 0; frame < 400; ++frame) gpu_->Draw(empty, 1);
  EXPECT_EQ(gpu_->Textures().Size(), 0u);
}

TEST_F(SurfaceRenderer, TheScreenIsOpaqueWhateverTheClearColour) {
  RenderList list = ListOf({});
  list.clearColor = {0.5f, 0.5f, 0.5f, 0.0f};
  EXPECT_EQ(CentreOf(Draw(list)).a, 255);
}

}  // namespace
