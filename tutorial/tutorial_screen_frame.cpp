// The tutorial's frame: camera, text fades, back button, thumbnail, highlight, simple strokes,
// the win, Escape and Ctrl+Z.
#include <cmath>
#include <functional>

#include "board/button.h"
#include "board/undo.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "tutorial/tutorial_screen.h"
#include "tutorial/tutorial_script.h"
#include "ui/camera_fit.h"
#include "ui/press_routing.h"
#include "ui/press_target.h"

namespace tutorial {

using model::ApplicationModel;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

void SetTextColor(SceneObject* o, const platform::Color& color) {
  if (o != nullptr && o->GetText() != nullptr) o->GetText()->SetColor(color);
}

}  // namespace

void TutorialScreen::Update() {
  if (!built_) return;
  platform::Engine& engine = Engine();
  const platform::InputSnapshot& in = engine.Input();
  // The view, the lines, the back button's corner, the thumbnail and the clue highlight.
  if (View != nullptr) View->Set(false);
  layout_.Apply(engine.GetDevice().Orientation());
  Texts.Advance(engine.DeltaTime());
  ShowTexts();
  PlaceBackButton();
  UpdateThumbnail();
  FadeHighlight();
  SetBackPressed(false);
  // A stroke, or a press on a button.
  if (!Win) {
    if (in.pointerDown)
      PressStep();
    else if (in.pointerHeld)
      HeldStep();
    else if (in.pointerUp)
      ReleaseStep();
  }
  // The win message, then the next step.
  if (Win) {
    WinFrame();
    return;
  }
  // Keys, while the board is not solved.
  if (in.KeyDown(platform::Key::Escape)) {
    engine.LoadScene("DifficultySelect");
  } else if (in.CtrlHeld() && in.KeyDown(platform::Key::Z)) {
    UndoByPlayer();
  }
}

void TutorialScreen::ShowTexts() {
  SetTextColor(TutorialText1, Texts.First.text);
  SetTextColor(TutorialText1Border, Texts.First.outline);
  SetTextColor(TutorialText2, Texts.Second.text);
  SetTextColor(TutorialText2Border, Texts.Second.outline);
}

void TutorialScreen::PlaceBackButton() {
  if (BackButtonObject == nullptr || Camera == nullptr) return;
  BottomLeft = Camera->ScreenToWorld({0.0f, 0.0f, 0.0f}).XY();
  if (BackButtonBorder != nullptr && BackButtonBounds.x == 0.0f) {
    if (const platform::SpriteRenderer* s = BackButtonBorder->GetSprite()) {
      const platform::Bounds b = s->WorldBounds();
      BackButtonBounds = {std::fabs(b.size.x) / 2, std::fabs(b.size.y) / 2};
    }
  }
  const float margin = 0.01f * Camera->OrthographicSize();
  const Vec3 at = BackButtonObject->Position();
  BackButtonObject->SetPosition({BottomLeft.x + BackButtonBounds.x + margin,
                                 BottomLeft.y + BackButtonBounds.y + margin, at.z});
}

void TutorialScreen::WinFrame() {
  if (!winShown_) {
    ProcessWin();
    return;
  }
  const float s = winLabel_.Scale();
  winLabel_.SetScale(s + (kWinMessageScale - s) * kWinMessageGrowth);
  WinMessageTimer -= Engine().DeltaTime();
  // The next scene is asked for once; the load takes effect after this frame.
  if (WinMessageTimer > 0.0f || leaving_) return;
  leaving_ = true;
  if (ApplicationModel::CurrentTutorialLevel >= kTutorialStepCount - 1) {
    if (platform::PreferenceStore* prefs = platform::GetServices().prefs) {
      prefs->SetInt("TutorialDone", 1);
      prefs->Save();
    }
    Engine().LoadScene("MainMenu");
  } else {
    ++ApplicationModel::CurrentTutorialLevel;
    Engine().LoadScene("Tutorial");
  }
}

void TutorialScreen::SetBackPressed(bool pressed) {
  if (BackButton != nullptr) BackButton->Pressed = pressed;
}

void TutorialScreen::SelectTool(bool fill) {
  // The switch sounds at once.
  if (SelectToolButton(fill)) Play(kToolSound);
}

void TutorialScreen::PressStep() {
  ClickPosition = PointerWorld();
  FirstClickPosition = ClickPosition;
  LockX = LockY = false;
  ++ClickCount;
  if (board::Tile* tile = GetTileFromPosition(ClickPosition)) {
    Fill = CurrentTool() == board::Tool::Fill ? tile->State != board::TileState::Filled
                                              : tile->State != board::TileState::Crossed;
    return;
  }
  PressBesideBoard(ClickPosition);
}

void TutorialScreen::HeldStep() {
  ClickPosition = PointerWorld();
  if (ApplicationModel::EasySlide) {
    // The axis is chosen once per stroke: along the row once it has moved far enough sideways,
    // else along the column once it has moved far enough up or down.
    if (!LockX && !LockY) {
      if (std::fabs(FirstClickPosition.x - ClickPosition.x) >= kAxisLockDistance)
        LockY = true;
      else if (std::fabs(FirstClickPosition.y - ClickPosition.y) >= kAxisLockDistance)
        LockX = true;
    }
    if (LockY)
      ClickPosition.y = FirstClickPosition.y;
    else if (LockX)
      ClickPosition.x = FirstClickPosition.x;
  }
  if (board::Tile* tile = GetTileFromPosition(ClickPosition)) {
    const board::TileState next =
        board::MarkingRule(CurrentTool(), markingSettings_, Fill, tile->State);
    if (next != tile->State) {
      Play(kTileSound);
      const board::TileState previous = tile->State;
      tile->State = next;
      AddMove(board::Move(ClickCount, tile, previous));
    }
    return;
  }
  if (BackButtonAt(ClickPosition)) SetBackPressed(true);
}

void TutorialScreen::ReleaseStep() {
  if (BackButtonAt(ClickPosition)) ActivateBackRow();
}

}  // namespace tutorial
