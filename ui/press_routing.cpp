/*
 * Turns pointer input into button presses and actions. Each frame the router clears the press
 * flags, lets its variant mark or act on the table row under a point, and then considers Escape.
 * The table resolves a world point to a row and target; acting on the row runs its own action or
 * the target's Submit, possibly after a click sound has played out.
 */
#include "ui/press_routing.h"

#include "model/application_model.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "ui/press_target.h"

namespace ui {

void PlaySound(platform::SceneObject& owner, platform::SoundSource* source,
               std::function<void()> submit) {
  if (source == nullptr) {
    if (submit) submit();
    return;
  }
  source->Play();
  owner.StartSequence().Wait(source->ClipLength()).Then(std::move(submit));
}

PressTable& PressTable::Add(PressControl control) {
  rows_.push_back(std::move(control));
  return *this;
}

// Rows form the outer loop, so table order decides and hit order does not: if the point overlaps
// objects tagged B then A, and row A was added before row B, row A wins.
PressMatch PressTable::Match(const platform::Engine& engine, platform::Vec2 world) {
  const int n = engine.OverlapPoint(world, hits_);
  for (const PressControl& row : rows_) {
    for (int i = 0; i < n; ++i) {
      const platform::Hit& hit = hits_[static_cast<std::size_t>(i)];
      if (hit.tag != row.tag) continue;
      if (row.targetOfHit == nullptr) return {&row, row.target};
      // The lookup may return null while the row still counts as hit, so callers check the target
      // separately.
      return {&row, row.targetOfHit(*hit.object)};
    }
  }
  return {};
}

void PressTable::ClearPressed() const {
  for (const PressControl& row : rows_) {
    if (row.target != nullptr) row.target->Pressed = false;
  }
}

const PressControl* PressTable::PressAt(const platform::Engine& engine, platform::Vec2 world) {
  const PressMatch match = Match(engine, world);
  if (match.target != nullptr) match.target->Pressed = true;
  return match.row;
}

void PressTable::Act(const PressControl& control, PressTarget* target,
                     platform::SceneObject& owner) {
  // A looked-up row with neither target nor action stops here, before any click is played.
  if (control.targetOfHit != nullptr && target == nullptr && !control.action) return;
  std::function<void()> act = control.action;
  // The raw target pointer is captured, so the target must still exist when a delayed action runs
  // after the clip.
  if (!act && target != nullptr) act = [target] { target->Submit(); };
  const bool sounds = model::ApplicationModel::SoundsOn;
  if (control.kind == ControlKind::Primary && sounds) {
    PlaySound(owner, control.sound, std::move(act));
    return;
  }
  // Reached by secondary rows, and by primary rows when sounds are off; the latter act silently at
  // once.
  if (sounds && control.sound != nullptr) control.sound->Play();
  if (act) act();
}

PressRouter::PressRouter(platform::SceneObject& owner, PressVariant variant)
    : owner_(&owner), variant_(variant) {}

platform::Vec2 PressRouter::PointerWorld() const {
  if (owner_ == nullptr) return {};
  platform::Engine& engine = owner_->Engine();
  const platform::InputSnapshot& in = engine.Input();
  const platform::Camera& camera = camera_ != nullptr ? *camera_ : engine.MainCamera();
  return camera.ScreenToWorld({in.pointerPosition.x, in.pointerPosition.y, 0.0f}).XY();
}

void PressRouter::ActAt(platform::Engine& engine, platform::Vec2 world) {
  if (const PressMatch match = table_.Match(engine, world)) {
    acted_ = match.row;
    PressTable::Act(*match.row, match.target, *owner_);
  }
}

// Flags are cleared before the variant runs, so a button stays pressed only while later frames
// press it again. Escape comes last and can therefore follow an action in the same frame under
// EveryFrame.
const PressControl* PressRouter::Frame() {
  acted_ = nullptr;
  if (owner_ == nullptr) return nullptr;
  platform::Engine& engine = owner_->Engine();
  table_.ClearPressed();
  bool idle = false;
  switch (variant_) {
    case PressVariant::ReleaseAtPointer:
      idle = ReleaseAtPointerFrame(engine);
      break;
    case PressVariant::ReleaseAfterLift:
      idle = ReleaseAfterLiftFrame(engine);
      break;
    case PressVariant::ReleaseAtRememberedPoint:
      idle = RememberedPointFrame(engine);
      break;
  }
  if (escape_ && engine.Input().KeyDown(platform::Key::Escape) &&
      (idle || escapeWhen_ == EscapeWhen::EveryFrame)) {
    escape_();
  }
  return acted_;
}

// Down and held frames only mark the row; the release looks the row up afresh, so sliding from one
// button to another acts on the second.
bool PressRouter::ReleaseAtPointerFrame(platform::Engine& engine) {
  const platform::InputSnapshot& in = engine.Input();
  const platform::Vec2 world = PointerWorld();
  if (in.pointerDown || in.pointerHeld) {
    table_.PressAt(engine, world);
    return false;
  }
  if (in.pointerUp) {
    ActAt(engine, world);
    return false;
  }
  return true;
}

// Held frames mark nothing, so with the flags cleared each frame, a row's own target shows as
// pressed in the down and up frames only. They also count as idle unless they complete the tap.
bool PressRouter::ReleaseAfterLiftFrame(platform::Engine& engine) {
  const platform::InputSnapshot& in = engine.Input();
  if (in.pointerDown) {
    touched_ = true;
    touchPosition_ = PointerWorld();
    table_.PressAt(engine, touchPosition_);
    return false;
  }
  if (in.pointerUp) {
    touchPosition_ = PointerWorld();
    table_.PressAt(engine, touchPosition_);
    return false;
  }
  if (in.touchCount == 0 && touched_) {
    // Cleared before acting, so one tap acts once; the next action needs a new press.
    touched_ = false;
    ActAt(engine, touchPosition_);
    return false;
  }
  return true;
}

bool PressRouter::RememberedPointFrame(platform::Engine& engine) {
  const platform::InputSnapshot& in = engine.Input();
  if (in.pointerDown || in.pointerHeld) {
    touchPosition_ = PointerWorld();
    table_.PressAt(engine, touchPosition_);
    return false;
  }
  if (in.pointerUp) {
    // Uses the point from the last down or held frame, so a pointer position that changes in the
    // release frame itself has no effect.
    ActAt(engine, touchPosition_);
    return false;
  }
  return true;
}

}  // namespace ui
