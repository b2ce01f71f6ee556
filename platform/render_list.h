#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/camera.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/parts.h"
#include "platform/picture.h"

namespace platform {

// A tinted, textured quad in world space. A null picture is a solid quad of the tint.
// `corners` are bottom-left, bottom-right, top-right, top-left; `uv` is the part of the picture
// (0..1, bottom-left origin) mapped onto them. Each texel is multiplied by the tint.
struct RenderQuad {
  const Picture* picture = nullptr;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  Vec2 corners[4];
  Color tint = Color::White();
  int order = 0;
  FilterMode filter = FilterMode::Nearest;
  bool isStatic = false;
  // Drawn in screen space over the scene (overlay UI); its corners are still world points.
  bool overlay = false;

  Vec2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
  Vec2 Size() const { return corners[2] - corners[0]; }
};

// A run of text to lay out and draw (see TextRenderer). The views point into the scene's text
// parts and stay valid until the next frame runs or the scene changes.
struct RenderText {
  std::string_view font;
  std::string_view text;
  // Line height in world units at scale 1; glyphs are drawn size * scale.y high and their
  // widths multiplied by scale.x (a scale of 0 draws nothing).
  float size = 1.0f;
  Vec2 scale{1.0f, 1.0f};  // the object's world scale
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Center;
  Vec2 anchor;
  int order = 0;
  bool overlay = false;
};

// One entry of the drawing sequence: an index into quads or texts.
struct RenderCommand {
  enum class Kind : std::uint8_t { Quad, Text };
  Kind kind = Kind::Quad;
  std::uint32_t index = 0;
  int order = 0;
  std::uint64_t sceneOrder = 0;  // ties in drawing order keep scene order
  bool overlay = false;          // overlay commands follow every scene command
};

// Everything one frame draws, in order: the scene sorted by drawing order (ties in scene
// order), then the overlay sorted the same way. Rebuilt in place each frame; its vectors keep
// their capacity so a steady frame does not allocate.
struct RenderList {
  Camera camera;  // the camera of the frame, with the screen size
  Color clearColor;
  std::vector<RenderQuad> quads;
  std::vector<RenderText> texts;
  std::vector<RenderCommand> commands;

  void Clear() {
    quads.clear();
    texts.clear();
    commands.clear();
  }
};

}  // namespace platform
