// Renders a line of text with FreeType into an 8-bit coverage mask (binary PGM), and
// optionally the same mask grown by a round pen of a given radius, for outlined lettering.
//
//   text_mask FONT WIDTH_PX HEIGHT_PX TEXT OUT.pgm [OUTLINE_RADIUS_PX OUTLINE.pgm]
//
// WIDTH_PX and HEIGHT_PX are the em size in each direction, so a narrower width condenses the
// glyphs. Both masks are cropped to the ink and padded by the outline radius plus one pixel,
// so they line up pixel for pixel.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Mask {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  unsigned char& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool WritePgm(const std::string& path, const Mask& mask) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "P5\n%d %d\n255\n", mask.width, mask.height);
  const size_t written = std::fwrite(mask.pixels.data(), 1, mask.pixels.size(), file);
  return std::fclose(file) == 0 && written == mask.pixels.size();
}

// Grey-scale dilation by a disc whose rim is anti-aliased over one pixel.
Mask Grow(Mask& source, double radius) {
  Mask grown{source.width, source.height, std::vector<unsigned char>(source.pixels.size(), 0)};
  const int reach = static_cast<int>(std::ceil(radius + 0.5));
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      double best = 0.0;
      for (int dy = -reach; dy <= reach; ++dy) {
        const int sy = y + dy;
        if (sy < 0 || sy >= source.height) continue;
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx;
          if (sx < 0 || sx >= source.width) continue;
          const double pen = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
          if (pen <= 0.0) continue;
          best = std::max(best, pen * source.At(sx, sy));
        }
      }
      grown.At(x, y) = static_cast<unsigned char>(std::lround(best));
    }
  }
  return grown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 8) {
    std::fprintf(stderr,
                 "usage: %s FONT WIDTH_PX HEIGHT_PX TEXT OUT.pgm [OUTLINE_RADIUS_PX OUTLINE.pgm]\n",
                 argv[0]);
    return 2;
  }
  const std::string text = argv[4];
  const double radius = argc == 8 ? std::atof(argv[6]) : 0.0;
  const int pad = static_cast<int>(std::ceil(radius)) + 1;

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
    std::fprintf(stderr, "cannot open font %s\n", argv[1]);
    return 1;
  }
  if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(std::atoi(argv[2])),
                         static_cast<FT_UInt>(std::atoi(argv[3]))) != 0) {
    std::fprintf(stderr, "cannot set size\n");
    return 1;
  }

  // First pass: lay the glyphs out on a baseline and find the ink box.
  struct Placed {
    int left, top;
    Mask bitmap;
  };
  std::vector<Placed> placed;
  long penX = 0;
  int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);
  FT_UInt previous = 0;
  for (unsigned char ch : text) {
    const FT_UInt index = FT_Get_Char_Index(face, ch);
    if (previous != 0 && FT_HAS_KERNING(face)) {
      FT_Vector kern;
      FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern);
      penX += kern.x;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bmp = slot->bitmap;
    Placed glyph{static_cast<int>(penX >> 6) + slot->bitmap_left, -slot->bitmap_top,
                 Mask{static_cast<int>(bmp.width), static_cast<int>(bmp.rows), {}}};
    glyph.bitmap.pixels.resize(static_cast<size_t>(bmp.width) * bmp.rows);
    for (unsigned row = 0; row < bmp.rows; ++row) {
      for (unsigned col = 0; col < bmp.width; ++col) {
        glyph.bitmap.pixels[row * bmp.width + col] = bmp.buffer[row * bmp.pitch + col];
      }
    }
    if (bmp.width > 0 && bmp.rows > 0) {
      minX = std::min(minX, glyph.left);
      minY = std::min(minY, glyph.top);
      maxX = std::max(maxX, glyph.left + static_cast<int>(bmp.width));
      maxY = std::max(maxY, glyph.top + static_cast<int>(bmp.rows));
    }
    placed.push_back(std::move(glyph));
    penX += slot->advance.x;
    previous = index;
  }
  if (maxX <= minX || maxY <= minY) {
    std::fprintf(stderr, "no ink in \"%s\"\n", text.c_str());
    return 1;
  }

  Mask fill{maxX - minX + 2 * pad, maxY - minY + 2 * pad, {}};
  fill.pixels.assign(static_cast<size_t>(fill.width) * fill.height, 0);
  for (Placed& glyph : placed) {
    for (int y = 0; y < glyph.bitmap.height; ++y) {
      for (int x = 0; x < glyph.bitmap.width; ++x) {
        unsigned char& out = fill.At(glyph.left - minX + pad + x, glyph.top - minY + pad + y);
        out = std::max(out, glyph.bitmap.At(x, y));
      }
    }
  }
  if (!WritePgm(argv[5], fill)) return 1;
  if (argc == 8 && !WritePgm(argv[7], Grow(fill, radius))) return 1;

  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
