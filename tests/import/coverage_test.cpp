/*
 * Checks the steps that turn a grey picture into per-cell ink coverage for a square board.
 * FindInkBox bounds the ink, then AreaAverage resamples that box onto the cells, or PlaceAtOwnGrid
 * copies it one pixel per cell; BlockAverage shrinks a picture by whole blocks. Boxes are
 * half-open: x1 and y1 lie one past the last inked pixel.
 */
#include "coverage.h"

#include <gtest/gtest.h>

namespace nonogram::import {
namespace {

GrayImage Image(int width, int height, float ink = 0.0f) {
  GrayImage image;
  image.width = width;
  image.height = height;
  image.ink.assign(static_cast<std::size_t>(width) * height, ink);
  return image;
}

// Overwrites the half-open rectangle with one ink value. Nothing is clipped, so the rectangle must
// lie inside the image.
void Paint(GrayImage& image, int x0, int y0, int x1, int y1, float ink = 1.0f) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) image.ink[static_cast<std::size_t>(y) * image.width + x] = ink;
  }
}

TEST(FindInkBox, BoundsTheInkAndIgnoresFaintFringes) {
  GrayImage image = Image(10, 8);
  Paint(image, 2, 3, 5, 7);
  // Lies outside the painted block on purpose: if it counted, the box would grow to y0 = 0 and x1
  // = 9.
  Paint(image, 8, 0, 9, 1, kInkEdge / 2);  // anti-aliasing dust
  const auto box = FindInkBox(image);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x0, 2);
  EXPECT_EQ(box->y0, 3);
  EXPECT_EQ(box->x1, 5);
  EXPECT_EQ(box->y1, 7);
}

TEST(FindInkBox, BlankPictureHasNone) {
  EXPECT_FALSE(FindInkBox(Image(4, 4)));
  EXPECT_FALSE(FindInkBox(Image(0, 0)));
}

TEST(AreaAverage, AveragesExactlyOverEachCell) {
  // 4x4 pixels onto 2x2 cells: each cell is a 2x2 block.
  GrayImage image = Image(4, 4);
  Paint(image, 0, 0, 2, 2);        // top-left block full
  Paint(image, 2, 0, 3, 2);        // top-right block half
  Paint(image, 0, 2, 1, 3, 0.8f);  // bottom-left one pixel at 0.8
  const Coverage c = AreaAverage(image, InkBox{0, 0, 4, 4}, 2, 0);
  ASSERT_EQ(c.size, 2);
  EXPECT_FLOAT_EQ(c.At(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(c.At(1, 0), 0.5f);
  // One pixel of 0.8 among four gives 0.8 / 4 = 0.2.
  EXPECT_FLOAT_EQ(c.At(0, 1), 0.2f);
  EXPECT_FLOAT_EQ(c.At(1, 1), 0.0f);
}

TEST(AreaAverage, SplitsPixelsThatStraddleCells) {
  // 3 pixels onto 2 cells: the middle pixel counts half in each.
  GrayImage image = Image(3, 3);
  Paint(image, 1, 0, 2, 3);  // the middle column
  const Coverage c = AreaAverage(image, InkBox{0, 0, 3, 3}, 2, 0);
  for (int y = 0; y < 2; ++y) {
    // A cell covers 1.5 x 1.5 = 2.25 pixels, of which the inked column fills 0.5 x 1.5 = 0.75, so
    // a third.
    EXPECT_NEAR(c.At(0, y), 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(c.At(1, y), 1.0 / 3.0, 1e-5);
  }
}

TEST(AreaAverage, PadsAWideBoxToASquareAroundItsCentre) {
  // A 4x2 bar: as a square it spans rows -1..3, so it lands in the middle rows.
  GrayImage image = Image(4, 2, 1.0f);
  // The rows beyond the image must count as paper; repeating the edge pixels would fill the outer
  // rows too.
  const Coverage c = AreaAverage(image, InkBox{0, 0, 4, 2}, 4, 0);
  for (int x = 0; x < 4; ++x) {
    EXPECT_FLOAT_EQ(c.At(x, 0), 0.0f);
    EXPECT_FLOAT_EQ(c.At(x, 1), 1.0f);
    EXPECT_FLOAT_EQ(c.At(x, 2), 1.0f);
    EXPECT_FLOAT_EQ(c.At(x, 3), 0.0f);
  }
}

TEST(AreaAverage, KeepsTheMarginClear) {
  const GrayImage image = Image(3, 3, 1.0f);
  // A margin of 1 leaves 5 - 2 = 3 cells a side, so each inner cell matches one pixel exactly.
  const Coverage c = AreaAverage(image, InkBox{0, 0, 3, 3}, 5, 1);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 3;
      EXPECT_FLOAT_EQ(c.At(x, y), inside ? 1.0f : 0.0f) << x << "," << y;
    }
  }
}

TEST(AreaAverage, NoRoomInsideTheMarginGivesABlankBoard) {
  // The margin uses up 2 - 2 = 0 cells, yet the board keeps its full four values, so indexing it
  // still works.
  const Coverage c = AreaAverage(Image(3, 3, 1.0f), InkBox{0, 0, 3, 3}, 2, 1);
  ASSERT_EQ(c.value.size(), 4u);
  for (float v : c.value) EXPECT_EQ(v, 0.0f);
}

TEST(PlaceAtOwnGrid, CentresPixelArtOneCellPerPixel) {
  GrayImage art = Image(3, 2);
  Paint(art, 0, 0, 1, 1);
  Paint(art, 2, 1, 3, 2);
  const auto c = PlaceAtOwnGrid(art, InkBox{0, 0, 3, 2}, 6, 0);
  ASSERT_TRUE(c);
  // left = (6 - 3) / 2 = 1, top = (6 - 2) / 2 = 2
  EXPECT_FLOAT_EQ(c->At(1, 2), 1.0f);
  // Pixel (2, 1) shifted by left 1 and top 2.
  EXPECT_FLOAT_EQ(c->At(3, 3), 1.0f);
  EXPECT_FLOAT_EQ(c->At(2, 2), 0.0f);
  // The sum shows that no ink landed anywhere else.
  float total = 0.0f;
  for (float v : c->value) total += v;
  EXPECT_FLOAT_EQ(total, 2.0f);
}

TEST(PlaceAtOwnGrid, RefusesArtLargerThanTheRoomInsideTheMargin) {
  const GrayImage art = Image(5, 5, 1.0f);
  // An exact fit is accepted. A margin of 1 leaves only 3 cells for 5 pixels, and art is refused
  // rather than scaled or cropped.
  EXPECT_TRUE(PlaceAtOwnGrid(art, InkBox{0, 0, 5, 5}, 5, 0));
  EXPECT_FALSE(PlaceAtOwnGrid(art, InkBox{0, 0, 5, 5}, 5, 1));
  EXPECT_FALSE(PlaceAtOwnGrid(art, InkBox{0, 0, 5, 5}, 4, 0));
}

TEST(BlockAverage, OneValuePerBlock) {
  GrayImage image = Image(4, 2);
  Paint(image, 0, 0, 2, 2);
  Paint(image, 2, 0, 3, 1);
  const GrayImage out = BlockAverage(image, 2);
  ASSERT_EQ(out.width, 2);
  ASSERT_EQ(out.height, 1);
  EXPECT_FLOAT_EQ(out.At(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(out.At(1, 0), 0.25f);
  // A block size of 0 gives an empty picture instead of a division by zero.
  EXPECT_EQ(BlockAverage(image, 0).ink.size(), 0u);
}

}  // namespace
}  // namespace nonogram::import
