/*
 * Renders scene objects as compact JSON for the script's inspection commands. DescribeObject and
 * DescribeScene both go through Describe, which gathers an object's fields and the screen
 * rectangle of what it draws; Line then turns the result into text. Sprite, mesh and text each add
 * their corners to one ScreenRect after projection by the camera, so bounds reflect the camera at
 * the time of the call. FindBoardCells is separate: it searches the live behaviours for one that
 * implements BoardCells.
 */
#include "automation/object_description.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "automation/board_cells.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/text/run_sizing.h"
#include "platform/text/text_layout.h"

namespace automation {

namespace {

using Json = nlohmann::ordered_json;
using platform::Vec2;

// Three decimals are finer than any pixel and keep the lines short and stable.
double Rounded(float value) {
  // Widening to double before rounding matters: 0.1f would otherwise print as 0.10000000149011612,
  // whereas here it becomes 100.0000015, then 100, then 0.1.
  const double r = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

Json Array(std::initializer_list<float> values) {
  Json array = Json::array();
  for (float v : values) array.push_back(Rounded(v));
  return array;
}

Json ColorJson(const platform::Color& c) {
  return Array({c.r, c.g, c.b, c.a});
}

Vec2 ToScreen(const platform::Camera& camera, Vec2 world) {
  const platform::Vec3 s = camera.WorldToScreen({world.x, world.y, 0.0f});
  return {s.x, s.y};
}

// A screen-pixel rectangle that grows to hold what an object draws.
struct ScreenRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Needed because the zeros above are not a real rectangle: without the flag, the first Add would
  // stretch the bounds to the screen origin.
  bool empty = true;

  // Takes any two opposite corners, in either order. Adding (10,20)-(30,40) and then
  // (15,60)-(5,25) leaves x0 5, y0 20, x1 30, y1 60.
  void Add(Vec2 a, Vec2 b) {
    const float lx = std::min(a.x, b.x), hx = std::max(a.x, b.x);
    const float ly = std::min(a.y, b.y), hy = std::max(a.y, b.y);
    if (empty) {
      x0 = lx, y0 = ly, x1 = hx, y1 = hy;
      empty = false;
      return;
    }
    x0 = std::min(x0, lx), y0 = std::min(y0, ly), x1 = std::max(x1, hx), y1 = std::max(y1, hy);
  }
  // Relies on the corners running around the quad, so that 0 and 2 lie on a diagonal; the other
  // two add nothing when the sides follow the screen axes.
  void AddWorld(const platform::Camera& camera, const Vec2 (&corners)[4]) {
    Add(ToScreen(camera, corners[0]), ToScreen(camera, corners[2]));
  }
};

// The pixels a text run covers, sized and anchored as the renderers place it: each line
// aligned against the object's position, the block's middle on it.
void AddTextBounds(const platform::SceneObject& o, const platform::TextRenderer& t,
                   const platform::Camera& camera, platform::text::FontLibrary& fonts,
                   ScreenRect& rect) {
  const platform::Vec3 ws = o.WorldScale();
  // The orthographic size is half the visible height in world units, hence the factor 2: 1920
  // pixels at size 5 give 192 pixels per unit.
  const float pixelsPerUnit =
      static_cast<float>(camera.PixelHeight()) / (2.0f * camera.OrthographicSize());
  platform::text::RunSizing sizing;
  // When sizing or measuring fails, the function returns before touching `rect`, so the object
  // simply gets no bounds from its text.
  if (!platform::text::SizeRun(fonts, t.Font(), t.Size(), {ws.x, ws.y}, pixelsPerUnit, sizing)) {
    return;
  }
  platform::text::TextMetrics metrics;
  const platform::text::TextStyle style{sizing.font, sizing.pixelSize,
                                        platform::text::Align::Center,
                                        platform::text::VerticalAnchor::Middle};
  if (!platform::text::MeasureText(fonts, style, t.Text(), metrics)) return;
  const float w = metrics.width * sizing.stretchX;
  const float h = metrics.height * sizing.stretchY;
  const Vec2 anchor = ToScreen(camera, o.Position().XY());
  // Alignment decides which part of the block sits on the anchor. For a width of 100 and an anchor
  // at x 300, the block spans 250 to 350 when centred, 300 to 400 when left-aligned and 200 to 300
  // when right-aligned.
  float left = anchor.x - w / 2;
  if (t.Alignment() == platform::TextAlignment::Left) left = anchor.x;
  if (t.Alignment() == platform::TextAlignment::Right) left = anchor.x - w;
  rect.Add({left, anchor.y - h / 2}, {left + w, anchor.y + h / 2});
}

Json Describe(const platform::SceneObject& o, const platform::Camera& camera,
              platform::text::FontLibrary* fonts) {
  const bool active = o.ActiveInHierarchy() && !o.IsDestroyed();
  // The ordered JSON type keeps keys as inserted, so the sequence of assignments below is the
  // sequence of fields in the output.
  Json j;
  j["path"] = o.Path();
  j["active"] = active;
  j["tag"] = o.Tag();
  const platform::Vec3 p = o.Position();
  const platform::Vec3 s = o.WorldScale();
  j["position"] = Array({p.x, p.y, p.z});
  j["scale"] = Array({s.x, s.y, s.z});

  ScreenRect drawn;
  std::optional<int> order;
  // An object with several renderers reports its highest order: sprite 3 and text 5 give 5. Orders
  // are taken even from renderers that draw nothing now, so "order" may appear without "bounds".
  auto takeOrder = [&order](int value) { order = order ? std::max(*order, value) : value; };
  Vec2 corners[4];
  if (const platform::SpriteRenderer* sprite = o.GetSprite()) {
    const bool draws = active && sprite->Visible() && sprite->GetSprite() != nullptr;
    j["color"] = ColorJson(sprite->Color());
    j["draws"] = draws;
    takeOrder(sprite->Order());
    if (draws) {
      sprite->WorldCorners(corners);
      drawn.AddWorld(camera, corners);
    }
  }
  if (const platform::MeshRenderer* mesh = o.GetMesh()) {
    takeOrder(mesh->Order());
    if (active && mesh->Visible()) {
      mesh->WorldCorners(corners);
      drawn.AddWorld(camera, corners);
    }
  }
  if (const platform::TextRenderer* text = o.GetText()) {
    j["text"] = text->Text();
    j["textColor"] = ColorJson(text->Color());
    takeOrder(text->Order());
    if (active && text->Visible() && !text->Text().empty() && fonts != nullptr) {
      AddTextBounds(o, *text, camera, *fonts, drawn);
    }
  }
  Vec2 screen = ToScreen(camera, p.XY());
  if (const platform::BoxCollider* collider = o.GetCollider()) {
    j["enabled"] = collider->Enabled();
    // The collider's centre replaces the object's position even when the collider is disabled;
    // "enabled" tells the two cases apart.
    screen = ToScreen(camera, collider->WorldBounds().center.XY());
  }
  j["screen"] = Array({screen.x, screen.y});
  if (!drawn.empty) j["bounds"] = Array({drawn.x0, drawn.y0, drawn.x1, drawn.y1});
  if (order) j["order"] = *order;
  Json children = Json::array();
  for (const platform::SceneObject* child : o.Children()) children.push_back(child->Name());
  j["children"] = std::move(children);
  return j;
}

// The negative indent keeps everything on one line, and line breaks inside strings are escaped, so
// one description is one line of output.
std::string Line(const Json& j) {
  // Texts come from scene files; a stray byte must not end the script.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string DescribeObject(const platform::SceneObject& object, const platform::Camera& camera,
                           platform::text::FontLibrary* fonts) {
  return Line(Describe(object, camera, fonts));
}

std::string DescribeScene(platform::Engine& engine, platform::text::FontLibrary* fonts) {
  Json j;
  j["scene"] = engine.ActiveSceneName();
  Json objects = Json::array();
  for (const auto& owned : engine.Objects()) {
    const platform::SceneObject& o = *owned;
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) continue;
    // Objects with only a mesh are left out here, though Describe would include a mesh in the
    // bounds of an object listed for another reason.
    if (o.GetText() == nullptr && o.GetSprite() == nullptr && o.GetCollider() == nullptr) continue;
    objects.push_back(Describe(o, engine.MainCamera(), fonts));
  }
  j["objects"] = std::move(objects);
  return Line(j);
}

std::string ScreenPointJson(platform::Vec2 screen) {
  return Line(Array({screen.x, screen.y}));
}

BoardCells* FindBoardCells(const platform::Engine& engine) {
  for (const auto& owned : engine.Objects()) {
    if (owned->IsDestroyed()) continue;
    for (const auto& behaviour : owned->Behaviours()) {
      // The break leaves only this object's behaviours; the search goes on with the next object.
      if (!owned->ActiveInHierarchy()) break;
      // BoardCells is found by a runtime cast on each behaviour, so no concrete board type is
      // named here. The pointer is borrowed from the behaviour's owner and must not outlive it.
      if (auto* cells = dynamic_cast<BoardCells*>(behaviour.get())) return cells;
    }
  }
  return nullptr;
}

}  // namespace automation
