/*
 * Colours the button's background from Selected on every frame, so changing the flag is enough.
 */
#include "board/button.h"

#include "model/application_model.h"
#include "platform/scene_object.h"

namespace board {

void Button::Awake() {
  Selected = Fields().Bool("Selected", Selected);
  SelectedColor = model::ApplicationModel::HighlightColor;
  if (platform::SceneObject* bg = Object().FindChild("Background")) Background = bg->GetSprite();
}

void Button::Start() {
  // Read again, because Grid::Awake may change the theme after this Awake ran.
  SelectedColor = model::ApplicationModel::HighlightColor;
}

void Button::Update() {
  if (Background != nullptr)
    Background->SetColor(Selected ? SelectedColor : platform::Color::White());
}

}  // namespace board
