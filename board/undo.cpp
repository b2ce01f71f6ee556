/*
 * Passes an undo press to whichever board the scene holds, the grid or a tutorial target, as found
 * once in Awake. Submit also starts a short countdown, which Update runs down while it tints the
 * plate. With neither board present a press changes nothing.
 */
#include "board/undo.h"

#include "board/grid.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace board {

void Undo::Awake() {
  Animator = &Object().GetAnimator();
  if (platform::SceneObject* plate = Object().FindChild("Plate")) plate_ = plate->GetSprite();
  Grid = Engine().Find("Grid");
  if (Grid != nullptr) {
    GridScript = Grid->GetBehaviour<board::Grid>();
  } else if (platform::SceneObject* tutorial = Engine().Find("Tutorial")) {
    // Each behaviour is tested by cast, since the target is known here only by its interface; if
    // several matched, the last would be kept.
    for (const auto& b : tutorial->Behaviours()) {
      if (auto* target = dynamic_cast<TutorialUndoTarget*>(b.get())) TutorialScript = target;
    }
  }
}

void Undo::Update() {
  if (pressedFor_ > 0.0f) pressedFor_ -= Engine().DeltaTime();
  if (plate_ != nullptr) {
    plate_->SetColor(ShowsPressed() ? model::ApplicationModel::HighlightColor
                                    : platform::Color::White());
  }
}

void Undo::Submit() {
  if (GridScript != nullptr) {
    if (GridScript->Win) return;
    pressedFor_ = kPressedSeconds;
    // With no moves to take back the plate still lights, but the trigger is not set. The count is
    // read again below because the undo may have changed it.
    if (GridScript->MoveCount() > 0) {
      GridScript->Undo();
      if (Animator != nullptr) Animator->SetTrigger("Clicked");
    }
    if (GridScript->MoveCount() > 0) Enable();
    return;
  }
  if (TutorialScript != nullptr && !TutorialScript->IsWon()) {
    pressedFor_ = kPressedSeconds;
    TutorialScript->UndoMove();
  }
}

void Undo::Enable() {
  auto paint = [this](const char* child, const platform::Color& color) {
    platform::SceneObject* o = Object().FindChild(child);
    if (o != nullptr && o->GetSprite() != nullptr) o->GetSprite()->SetColor(color);
  };
  paint("Background", model::ApplicationModel::TileColor);
  paint("Foreground", platform::Color::White());
  paint("BorderColor", model::ApplicationModel::BorderColor);
}

}  // namespace board
