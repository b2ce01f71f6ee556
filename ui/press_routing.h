#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/hit.h"

namespace platform {
class Camera;
class Engine;
class SceneObject;
class SoundSource;
}  // namespace platform

namespace ui {

class PressTarget;

// Primary buttons (menu, pack, size, level buttons, OK, back) wait for their click when sounds
// are on; secondary controls (page buttons, check boxes) click and act in the same frame.
enum class ControlKind { Primary, Secondary };

// One row of a screen's tag table. `target` receives the press state and, unless `action` is
// given, the action (its Submit). Either may be null; `sound` may be null (no click).
struct PressControl {
  PressControl(std::string_view tag_, PressTarget* target_,
               ControlKind kind_ = ControlKind::Primary, platform::SoundSource* sound_ = nullptr,
               std::function<void()> action_ = {})
      : tag(tag_), target(target_), kind(kind_), sound(sound_), action(std::move(action_)) {}

  std::string_view tag;
  PressTarget* target = nullptr;
  ControlKind kind = ControlKind::Primary;
  platform::SoundSource* sound = nullptr;
  std::function<void()> action;
  // For many buttons under one tag (a page of level buttons): the target is looked up on the
  // object hit instead of `target`. The table cannot clear such targets; their screen does.
  PressTarget* (*targetOfHit)(platform::SceneObject& hit) = nullptr;
};

// A row hit at a point, with the target it acts on.
struct PressMatch {
  const PressControl* row = nullptr;
  PressTarget* target = nullptr;
  explicit operator bool() const { return row != nullptr; }
};

// Plays `source`, waits its clip's length on `owner`'s sequences, then runs `submit`. Without
// a source the action runs at once.
void PlaySound(platform::SceneObject& owner, platform::SoundSource* source,
               std::function<void()> submit);

// A screen's tags in its fixed order: the first row whose tag any object under the point
// carries wins. Rows are added once (at Awake or Start); lookups never allocate.
class PressTable {
 public:
  PressTable& Add(PressControl control);
  // The row hit at a world point, or null.
  const PressControl* At(const platform::Engine& engine, platform::Vec2 world) {
    return Match(engine, world).row;
  }
  // The row hit at a world point and its target (looked up on the hit object if the row says
  // so); empty when nothing of the table is hit.
  PressMatch Match(const platform::Engine& engine, platform::Vec2 world);
  // Clears the press flag of every row's target.
  void ClearPressed() const;
  // Sets the press flag of the row hit at `world`; returns that row.
  const PressControl* PressAt(const platform::Engine& engine, platform::Vec2 world);
  // Acts on a row: a primary row through the click-then-act sequence on `owner` when sounds
  // are on, else at once; a secondary row clicks (sounds on) and acts at once.
  static void Act(const PressControl& control, platform::SceneObject& owner) {
    Act(control, control.target, owner);
  }
  static void Act(const PressControl& control, PressTarget* target, platform::SceneObject& owner);

  const std::vector<PressControl>& Rows() const { return rows_; }

 private:
  std::vector<PressControl> rows_;
  platform::HitBuffer hits_{};
};

// How a screen turns a tap into an action.
enum class PressVariant {
  // Pressed while down or held; acts on what is under the pointer in the release frame.
  ReleaseAtPointer,
  // Acts in the first frame after the release in which no touch remains (a desktop mouse,
  // which never reports touches, completes the tap in the first frame after the press that is
  // neither press nor release), on what was under the last press or release point.
  ReleaseAfterLift,
  // Remembers the point on the press and every held frame; acts on what is there on release.
  ReleaseAtRememberedPoint,
};

// When a screen looks at Escape.
enum class EscapeWhen {
  // In the frames the variant leaves alone: no pointer activity (after lift: neither press,
  // release nor the frame completing a tap).
  Idle,
  // Every frame, after the pointer handling.
  EveryFrame,
};

// The per-frame press handling of a screen: configured once with its tag table, variant and
// Escape rule, then called once per frame from the screen's Update.
class PressRouter {
 public:
  PressRouter() = default;
  PressRouter(platform::SceneObject& owner, PressVariant variant);

  void SetOwner(platform::SceneObject& owner) { owner_ = &owner; }
  void SetVariant(PressVariant variant) { variant_ = variant; }
  // The camera that turns the pointer into world coordinates (default: the main camera).
  void SetCamera(platform::Camera* camera) { camera_ = camera; }
  PressTable& Table() { return table_; }
  PressRouter& Add(PressControl control) {
    table_.Add(std::move(control));
    return *this;
  }
  void SetEscape(std::function<void()> rule, EscapeWhen when = EscapeWhen::Idle) {
    escape_ = std::move(rule);
    escapeWhen_ = when;
  }

  // One frame: press flags, the action on a completed tap, the Escape rule. Returns the row
  // acted on in this frame, or null.
  const PressControl* Frame();

  // Release-after-lift state, visible for tests.
  bool Touched() const { return touched_; }
  platform::Vec2 TouchPosition() const { return touchPosition_; }
  // The pointer in world coordinates through the screen's camera.
  platform::Vec2 PointerWorld() const;

 private:
  bool ReleaseAtPointerFrame(platform::Engine& engine);
  bool ReleaseAfterLiftFrame(platform::Engine& engine);
  bool RememberedPointFrame(platform::Engine& engine);
  void ActAt(platform::Engine& engine, platform::Vec2 world);

  platform::SceneObject* owner_ = nullptr;
  PressVariant variant_ = PressVariant::ReleaseAtPointer;
  platform::Camera* camera_ = nullptr;
  PressTable table_;
  std::function<void()> escape_;
  EscapeWhen escapeWhen_ = EscapeWhen::Idle;
  bool touched_ = false;
  platform::Vec2 touchPosition_;
  const PressControl* acted_ = nullptr;
};

}  // namespace ui
