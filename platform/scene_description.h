#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/parts.h"

namespace platform {

// The parsed form of one object of a scene or template file (format: data/scenes/README.md).
// Parsing checks the shape and types; behaviour names and template references are checked by
// the engine against its registry and resources before anything is built.
struct SpriteDescription {
  std::string path;  // empty: no picture yet (a code-assigned sprite)
  Color color = Color::White();
  int order = 0;
  bool visible = true;
};

struct TextDescription {
  std::string text;
  std::string font = "default";
  float size = 1.0f;
  Color color = Color::White();
  int order = 0;
  bool visible = true;
  TextAlignment alignment = TextAlignment::Center;
};

struct MeshDescription {
  std::string texture;  // empty: no texture (a solid quad)
  Color color = Color::White();
  Vec2 size{1.0f, 1.0f};
  Vec2 pivot{0.5f, 0.5f};
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  int order = 0;
  bool visible = true;
};

struct ColliderDescription {
  Vec2 size{1.0f, 1.0f};
  Vec2 offset;
  bool enabled = true;
  std::optional<int> order;
};

struct SoundDescription {
  std::string clip;  // empty: no clip
  float volume = 1.0f;
};

struct CanvasDescription {
  float referenceHeight = 100.0f;
};

struct ButtonDescription {
  Vec2 size{10.0f, 5.0f};
  Color color = Color::White();
  Color outlineColor = Color::Black();
  float outlineWidth = 0.0f;
  int order = 0;
  bool interactable = true;
};

struct OutlineDescription {
  Color color = Color::Black();
  Vec2 distance{1.0f, 1.0f};
  bool enabled = true;
};

struct BehaviourDescription {
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
};

struct ObjectDescription {
  std::string name;
  std::string templateName;  // non-empty: an instance of that template, with overrides below
  std::optional<std::string> tag;
  std::optional<bool> active;
  std::optional<Vec3> position;
  std::optional<Vec3> scale;
  bool isStatic = false;
  std::optional<SpriteDescription> sprite;
  std::optional<TextDescription> text;
  std::optional<MeshDescription> mesh;
  std::optional<ColliderDescription> collider;
  std::optional<CanvasDescription> canvas;
  std::optional<ButtonDescription> button;
  std::optional<OutlineDescription> outline;
  std::vector<SoundDescription> sounds;
  std::vector<BehaviourDescription> behaviours;
  std::vector<ObjectDescription> children;
};

struct CameraDescription {
  std::optional<float> size;
  std::optional<Vec3> position;
  std::optional<Color> clearColor;
};

struct SceneDescription {
  CameraDescription camera;
  std::vector<ObjectDescription> objects;
};

// Parse results: the description, or an error naming `fileLabel` and the object path
// ("scenes/menu.json: object \"Canvas/Panel\": \"scale\" must be an array of 2 or 3 numbers").
struct SceneParseResult {
  std::optional<SceneDescription> scene;
  std::string error;
};
struct TemplateParseResult {
  std::optional<ObjectDescription> object;
  std::string error;
};

SceneParseResult ParseScene(std::string_view jsonText, std::string_view fileLabel);
TemplateParseResult ParseTemplate(std::string_view jsonText, std::string_view fileLabel);

// A JSON number a float can hold (larger magnitudes count as not a number).
bool IsFloatValue(const nlohmann::json& value);

// Colours in data: [r, g, b], [r, g, b, a] (floats 0..1) or "#RRGGBB" / "#RRGGBBAA".
std::optional<Color> ParseColor(const nlohmann::json& value);

}  // namespace platform
