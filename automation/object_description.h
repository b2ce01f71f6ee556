#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {
class Camera;
class Engine;
class SceneObject;
}  // namespace platform

namespace platform::text {
class FontLibrary;
}

namespace automation {

class BoardCells;

// One line of JSON describing an object as a test sees it: path, active (parents included),
// tag, world position and scale, sprite colour and whether it draws, text and its colour,
// collider enabled, `screen` (the pixel centre of its collider, or of its position without
// one; bottom-left origin, as `press` takes it), `bounds` (the screen-pixel rectangle
// [x0, y0, x1, y1] of what it draws; absent when it draws nothing), drawing `order` and the
// names of its children. `fonts` may be null: texts then have no bounds.
std::string DescribeObject(const platform::SceneObject& object, const platform::Camera& camera,
                           platform::text::FontLibrary* fonts);

// The active scene's name and, for every active object with a text, a sprite or a collider,
// the fields of DescribeObject, as one line of JSON.
std::string DescribeScene(platform::Engine& engine, platform::text::FontLibrary* fonts);

// A screen point as `[x, y]`, rounded as DescribeObject rounds.
std::string ScreenPointJson(platform::Vec2 screen);

// The first behaviour of the active scene that shows a board of cells, or null.
BoardCells* FindBoardCells(const platform::Engine& engine);

}  // namespace automation
