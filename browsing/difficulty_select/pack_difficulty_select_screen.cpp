/*
 * Sets up the size screen of a numbered pack; the per-frame work is left to the base class.
 */
#include "browsing/difficulty_select/pack_difficulty_select_screen.h"

#include "model/application_model.h"

namespace browsing {

void PackDifficultySelectScreen::Awake() {
  SizeSelectScreen::Awake();
  // Must follow the base Awake, which binds the button and heading objects whose scales are read
  // here.
  BuildLayout({{0.0f, 1.5f, 0.0f},
               {0.0f, -0.7f, 0.0f},
               {0.0f, -2.9f, 0.0f},
               {0.0f, -5.11f, 0.0f},
               {-1.07f, 3.48f, 0.0f}},
              {{-2.94f, 1.1f, 0.0f},
               {2.94f, 1.1f, 0.0f},
               {-2.94f, -1.14f, 0.0f},
               {2.94f, -1.14f, 0.0f},
               {-3.94f, 3.48f, 0.0f}});
}

void PackDifficultySelectScreen::Start() {
  using model::ApplicationModel;
  // Comes before the back button is scaled, as it also sets Camera.
  ColourScenery();
  // Only numbered packs come here; the original set's counts are not shown on this screen.
  const bool numbered = ApplicationModel::SelectedPack != model::PackType::Original;
  LabelSizeButtons(numbered ? &ApplicationModel::GetPack(ApplicationModel::SelectedPack) : nullptr);
  FitCamera();
  ScaleAndPlaceBackButton();
}

}  // namespace browsing
