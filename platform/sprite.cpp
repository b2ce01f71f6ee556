/*
 * Builds sprites from pictures and converts their pixel rects to texture fractions. Both
 * MakeSprite() forms end in the region one, which clips the rect before UvRect() ever divides it
 * by the picture size.
 */
#include "platform/sprite.h"

#include <algorithm>

namespace platform {

Rect Sprite::UvRect() const {
  if (!picture || picture->Width() == 0 || picture->Height() == 0) return {0, 0, 1, 1};
  float w = static_cast<float>(picture->Width());
  float h = static_cast<float>(picture->Height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<const Sprite> MakeSprite(std::shared_ptr<Picture> picture, Vec2 pivot,
                                         float pixelsPerUnit, std::string name) {
  if (!picture) return nullptr;
  // The size is read before the picture is moved away in the call below.
  Rect whole{0.0f, 0.0f, static_cast<float>(picture->Width()),
             static_cast<float>(picture->Height())};
  return MakeSprite(std::move(picture), whole, pivot, pixelsPerUnit, std::move(name));
}

std::shared_ptr<const Sprite> MakeSprite(std::shared_ptr<Picture> picture, Rect pixelRect,
                                         Vec2 pivot, float pixelsPerUnit, std::string name) {
  if (!picture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  float w = static_cast<float>(picture->Width());
  float h = static_cast<float>(picture->Height());
  float x0 = std::clamp(pixelRect.x, 0.0f, w);
  float y0 = std::clamp(pixelRect.y, 0.0f, h);
  // Using x0 as the lower bound keeps the width from going negative. On a 64-pixel-wide picture, x
  // = 50 with width 30 ends at 64, leaving 14.
  float x1 = std::clamp(pixelRect.x + pixelRect.width, x0, w);
  float y1 = std::clamp(pixelRect.y + pixelRect.height, y0, h);
  sprite->rect = {x0, y0, x1 - x0, y1 - y0};
  sprite->picture = std::move(picture);
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace platform
