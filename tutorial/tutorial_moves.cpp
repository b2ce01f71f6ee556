// The tutorial's moves, undo, whole-line judging and win.
#include "model/application_model.h"
#include "platform/scene_object.h"
#include "tutorial/tutorial_screen.h"

namespace tutorial {

void TutorialScreen::AddMove(const board::Move& move) {
  Moves.Push(move);
  UpdateThumbnail();
  UpdateHighlight(move);
  CheckMeta();
  CheckForWin();
}

void TutorialScreen::Undo() {
  if (!Moves.UndoStroke()) return;
  UpdateThumbnail();
  CheckMeta();
  CheckForWin();
}

void TutorialScreen::CheckMeta() {
  // Whole lines only, whatever the PerTag setting says.
  Lines.PerTag = false;
  Lines.RecheckAllMeta();
}

void TutorialScreen::ProcessWin() {
  Play(kWinSound);
  winShown_ = true;
  if (WinMessage == nullptr) return;
  winLabel_.SetScale(0.0f);
  winLabel_.SetVisible(true);
  for (platform::SceneObject* child : WinMessage->Children()) {
    if (auto* s = child->GetSprite()) s->SetVisible(true);
  }
}

}  // namespace tutorial
