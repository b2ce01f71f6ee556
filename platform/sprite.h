#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace platform {

// A drawable region of a picture. `rect` is in pixels of the picture (bottom-left origin);
// `pivot` is the sprite's origin as a fraction of the rect (0.5, 0.5 is the centre, 0, 1 the
// top-left corner); `pixelsPerUnit` says how many pixels make one world unit.
struct Sprite {
  std::shared_ptr<Picture> picture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  std::string name;

  // Size in world units at scale 1.
  Vec2 SizeInUnits() const {
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    return {rect.width / ppu, rect.height / ppu};
  }
  // Texture coordinates (0..1, bottom-left origin) of the rect.
  Rect UvRect() const;
};

// The whole picture as one sprite. A null picture gives a null sprite; a pixels-per-unit
// value of 0 or less falls back to 100.
std::shared_ptr<const Sprite> MakeSprite(std::shared_ptr<Picture> picture, Vec2 pivot,
                                         float pixelsPerUnit, std::string name = {});

// A region of the picture as one sprite; the region is clipped to the picture.
std::shared_ptr<const Sprite> MakeSprite(std::shared_ptr<Picture> picture, Rect pixelRect,
                                         Vec2 pivot, float pixelsPerUnit, std::string name = {});

}  // namespace platform
