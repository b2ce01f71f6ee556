/*
 * Sets up the size screen of the original set on top of the shared base, which does the input and
 * layout work each frame. Awake binds objects and fills the layout table; Start writes labels,
 * counts and colours.
 */
#include "browsing/difficulty_select/difficulty_select_screen.h"

#include "browsing/difficulty_select/difficulty_select_button.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace browsing {

void DifficultySelectScreen::Awake() {
  SizeSelectScreen::Awake();
  if (platform::SceneObject* o = Engine().Find("TutorialSelectButton")) {
    TutorialButton = o->GetBehaviour<DifficultySelectButton>();
  }
  // Hands the button to the base, whose Update clears its pressed flag along with those of the
  // size buttons.
  extraButton_ = TutorialButton;
  // Portrait: one column; landscape: two by two. The 20 x 20 place is kept though hidden.
  BuildLayout({{0.0f, -0.17f, 0.0f},
               {0.0f, -2.37f, 0.0f},
               {0.0f, -4.57f, 0.0f},
               {0.0f, -6.77f, 0.0f},
               {-1.07f, 3.48f, 0.0f}},
              {{-2.94f, -0.76f, 0.0f},
               {2.94f, -0.76f, 0.0f},
               {-2.94f, -3.0f, 0.0f},
               {2.94f, -3.0f, 0.0f},
               {-3.91f, 3.48f, 0.0f}});
}

void DifficultySelectScreen::Start() {
  LabelSizeButtons(&model::ApplicationModel::OriginalPack);
  // The original set offers three sizes.
  if (Button20x20 != nullptr) Button20x20->Object().SetActive(false);
  if (TutorialButton != nullptr) {
    TutorialButton->Set("TUTORIAL", "", model::DifficultyType::Tutorial, {});
  }
  // Sets Camera, which the back button's scale and corner below are computed from.
  FitCamera();
  ColourScenery();
  ScaleAndPlaceBackButton();
}

}  // namespace browsing
