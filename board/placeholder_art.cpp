/*
 * Draws substitute pictures in memory and hands them out as sprites. One shared instance builds
 * each sprite at its first request and keeps it, so later requests get the same object.
 * FillMissing puts such a sprite on an object that has no picture, while Get and OutlinePiece can
 * be asked directly.
 */
#include "board/placeholder_art.h"

#include <cmath>

#include "platform/scene_object.h"

namespace board {

namespace {

constexpr int kSide = 64;

std::shared_ptr<platform::Picture> Blank() {
  auto picture = std::make_shared<platform::Picture>(kSide, kSide, platform::FilterMode::Bilinear);
  picture->Fill({0, 0, 0, 0});
  return picture;
}

std::shared_ptr<platform::Picture> White() {
  auto picture = std::make_shared<platform::Picture>(kSide, kSide, platform::FilterMode::Bilinear);
  picture->Fill({255, 255, 255, 255});
  return picture;
}

std::shared_ptr<platform::Picture> CrossPicture() {
  auto picture = Blank();
  const float half = 4.5f;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
      // Distances from the pixel centre to the two diagonals; a pixel within 4.5 of either is part
      // of the mark. Pixel (20, 20) has d1 = 0 and is drawn, while (20, 30) has d1 = 7.1 and d2 =
      // 9.2 and stays clear.
      const float d1 = std::fabs(fx - fy) / std::sqrt(2.0f);
      const float d2 = std::fabs(fx + fy - kSide) / std::sqrt(2.0f);
      const bool inside = fx > 12 && fx < kSide - 12 && fy > 12 && fy < kSide - 12;
      if (inside && (d1 < half || d2 < half))
        picture->SetPixel(x, y, platform::Color32{70, 70, 78, 255});
    }
  }
  return picture;
}

// An outline piece: a frame with the sides listed open, so neighbouring pieces join.
std::shared_ptr<platform::Picture> OutlinePicture(bool left, bool right, bool top, bool bottom) {
  auto picture = Blank();
  const int w = 7;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Each side is 7 pixels deep: x 0 to 6 on the left, 57 to 63 on the right. Low y is the
      // bottom of the picture.
      const bool edge = (left && x < w) || (right && x >= kSide - w) || (bottom && y < w) ||
                        (top && y >= kSide - w);
      if (edge) picture->SetPixel(x, y, platform::Color32{255, 255, 255, 255});
    }
  }
  return picture;
}

}  // namespace

PlaceholderArt& PlaceholderArt::Instance() {
  static PlaceholderArt art;
  return art;
}

std::shared_ptr<const platform::Sprite> PlaceholderArt::Get(Kind kind) {
  switch (kind) {
    case Kind::Square:
      if (!square_) square_ = platform::MakeSprite(White(), {0.5f, 0.5f}, kSide, "square");
      return square_;
    case Kind::TopLeftSquare:
      // The origin (0, 1) is the top-left corner, so MakeLine can place a strip by that corner and
      // scale it right and down.
      if (!topLeft_) topLeft_ = platform::MakeSprite(White(), {0.0f, 1.0f}, kSide, "line");
      return topLeft_;
    case Kind::Cross:
      if (!cross_) cross_ = platform::MakeSprite(CrossPicture(), {0.5f, 0.5f}, kSide, "cross");
      return cross_;
  }
  return nullptr;
}

std::shared_ptr<const platform::Sprite> PlaceholderArt::OutlinePiece(int index) {
  // An index outside 0 to 6 falls back to the single piece, keeping the array access in range.
  if (index < 0 || index > 6) index = 0;
  if (!outline_[index]) {
    // left, right, top, bottom sides drawn
    static const bool sides[7][4] = {{true, true, true, true},  {true, false, true, true},
                                     {false, true, true, true}, {false, false, true, true},
                                     {true, true, true, false}, {true, true, false, true},
                                     {true, true, false, false}};
    const bool* s = sides[index];
    outline_[index] =
        platform::MakeSprite(OutlinePicture(s[0], s[1], s[2], s[3]), {0.5f, 0.5f}, kSide);
  }
  return outline_[index];
}

void PlaceholderArt::FillMissing(platform::SceneObject* object, Kind kind) {
  if (object == nullptr) return;
  platform::SpriteRenderer& sprite = object->AddSprite();
  if (sprite.GetSprite() == nullptr) sprite.SetSprite(Get(kind));
}

}  // namespace board
