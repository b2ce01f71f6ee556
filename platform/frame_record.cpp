/*
 * Tells whether a render list would draw the same picture as the list on record. Repeats compares
 * first and records only when something differs. Positions and text scales may differ by a tiny
 * tolerance; the other compared values must be equal. The record keeps its own copy of the texts'
 * characters and the version of each quad's picture, but refers to the pictures themselves by
 * pointer.
 */
#include "platform/frame_record.h"

#include <cmath>
#include <cstddef>

namespace platform {

namespace {

// World lengths that stay below a thousandth of a pixel on screen draw the same picture. The
// board's fit is worked out anew every frame and wobbles in the last bits of a float, which
// must not count as a change.
float WorldTolerance(const Camera& camera) {
  constexpr float kPixelShare = 1e-3f;
  // The visible height is twice the orthographic size, so dividing it by the pixel height gives
  // the world length of one pixel. Size 5 at 1000 pixels gives 0.01, hence a tolerance of 0.00001.
  // A height of 0 counts as 1 to avoid dividing by zero.
  const int height = camera.PixelHeight() > 0 ? camera.PixelHeight() : 1;
  return kPixelShare * 2.0f * camera.OrthographicSize() / static_cast<float>(height);
}

// A NaN coordinate fails the comparison and so counts as a change.
bool Near(Vec2 a, Vec2 b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

bool Near(Vec3 a, Vec3 b, float tolerance) {
  return Near(Vec2{a.x, a.y}, Vec2{b.x, b.y}, tolerance) && std::fabs(a.z - b.z) <= tolerance;
}

bool SameCamera(const Camera& a, const Camera& b, float tolerance) {
  return Near(a.Position(), b.Position(), tolerance) &&
         a.OrthographicSize() == b.OrthographicSize() &&
         a.ClearColor() == b.ClearColor() && a.PixelWidth() == b.PixelWidth() &&
         a.PixelHeight() == b.PixelHeight();
}

bool SameQuad(const RenderQuad& a, const RenderQuad& b, float tolerance) {
  for (int i = 0; i < 4; ++i) {
    if (!Near(a.corners[i], b.corners[i], tolerance)) return false;
  }
  // Pictures are compared by address here; a change inside the same picture shows only in its
  // version, which Matches checks.
  return a.picture == b.picture && a.uv == b.uv && a.tint == b.tint && a.order == b.order &&
         a.filter == b.filter && a.overlay == b.overlay;
}

bool SameText(const RenderText& a, const RenderText& b, float tolerance) {
  return a.font == b.font && a.text == b.text && a.size == b.size &&
         Near(a.scale, b.scale, tolerance) && a.color == b.color && a.alignment == b.alignment &&
         Near(a.anchor, b.anchor, tolerance) && a.order == b.order && a.overlay == b.overlay;
}

bool SameCommand(const RenderCommand& a, const RenderCommand& b) {
  return a.kind == b.kind && a.index == b.index && a.order == b.order && a.overlay == b.overlay;
}

}  // namespace

bool FrameRecord::Matches(const RenderList& list, std::uint64_t sceneKey) const {
  const float tolerance = WorldTolerance(list.camera);
  // Equal sizes are required before the loops below index both lists with the same `i`.
  if (!valid_ || sceneKey != sceneKey_ || !(list.clearColor == list_.clearColor) ||
      !SameCamera(list.camera, list_.camera, tolerance) || list.quads.size() != list_.quads.size() ||
      list.texts.size() != list_.texts.size() || list.commands.size() != list_.commands.size()) {
    return false;
  }
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    if (!SameCommand(list.commands[i], list_.commands[i])) return false;
  }
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const RenderQuad& q = list.quads[i];
    if (!SameQuad(q, list_.quads[i], tolerance)) return false;
    // A quad without a picture counts as version 0, the value Remember stores for it.
    if ((q.picture != nullptr ? q.picture->Version() : 0) != versions_[i]) return false;
  }
  for (std::size_t i = 0; i < list.texts.size(); ++i) {
    if (!SameText(list.texts[i], list_.texts[i], tolerance)) return false;
  }
  return true;
}

void FrameRecord::Remember(const RenderList& list, std::uint64_t sceneKey) {
  valid_ = true;
  sceneKey_ = sceneKey;
  list_.camera = list.camera;
  list_.clearColor = list.clearColor;
  list_.quads.assign(list.quads.begin(), list.quads.end());
  list_.commands.assign(list.commands.begin(), list.commands.end());
  list_.texts.assign(list.texts.begin(), list.texts.end());
  versions_.resize(list.quads.size());
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    versions_[i] = list.quads[i].picture != nullptr ? list.quads[i].picture->Version() : 0;
  }
  // The scene's characters may be gone by the next frame: the record points at its own copy,
  // reserved first so that appending does not move it.
  std::size_t total = 0;
  for (const RenderText& t : list.texts) total += t.font.size() + t.text.size();
  characters_.clear();
  characters_.reserve(total);
  // Each text still views the scene's characters until its turn here. With font "Ab" and text "42"
  // first, the views become offsets 0 and 2 of the copy, and the next text starts at 4.
  for (RenderText& t : list_.texts) {
    const std::size_t font = characters_.size();
    characters_.append(t.font);
    const std::size_t text = characters_.size();
    characters_.append(t.text);
    t.font = std::string_view(characters_).substr(font, t.font.size());
    t.text = std::string_view(characters_).substr(text, t.text.size());
  }
}

bool FrameRecord::Repeats(const RenderList& list, std::uint64_t sceneKey) {
  // A match leaves the record untouched, so slow drift adds up against it: steps of 0.6 tolerances
  // match once, then differ at 1.2.
  if (Matches(list, sceneKey)) return true;
  Remember(list, sceneKey);
  return false;
}

}  // namespace platform
