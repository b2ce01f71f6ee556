#pragma once

#include <array>
#include <optional>

#include "model/enums.h"
#include "platform/behaviour.h"
#include "platform/device.h"
#include "ui/orientation_table.h"
#include "ui/outlined_label.h"
#include "ui/press_routing.h"

namespace model {
struct LevelPackData;
}
namespace platform {
class Camera;
class SoundSource;
}  // namespace platform
namespace ui {
class Camera2D;
class PressTarget;
}  // namespace ui

namespace browsing {

class DifficultySelectButton;

// What both board-size screens share: four size buttons with their bars, a back button to
// "PackSelect", the heading, and a portrait column / landscape two-by-two layout.
class SizeSelectScreen : public platform::Behaviour {
 public:
  // Click (size and tutorial buttons), back.
  std::array<platform::SoundSource*, 2> AudioSources{};
  platform::SceneObject* LabelColored = nullptr;
  DifficultySelectButton* Button5x5 = nullptr;
  DifficultySelectButton* Button10x10 = nullptr;
  DifficultySelectButton* Button15x15 = nullptr;
  DifficultySelectButton* Button20x20 = nullptr;
  ui::PressTarget* BackButton = nullptr;
  platform::SceneObject* BGScene = nullptr;
  platform::Camera* Camera = nullptr;
  std::optional<platform::ScreenOrientation> Orientation;

  void Awake() override;
  void Update() override;

  void SetOrientation();
  void UpdateBackButtonPosition();

 protected:
  // Positions of the four size buttons and the heading in one orientation.
  struct Placement {
    platform::Vec3 button5x5, button10x10, button15x15, button20x20, heading;
  };
  // Labels the four size buttons and fills their bars from `pack` (none: bars as the scene
  // made them).
  void LabelSizeButtons(model::LevelPackData* pack);
  void FitCamera();
  void ColourScenery();
  void ScaleAndPlaceBackButton();
  void BuildLayout(const Placement& portrait, const Placement& landscape);
  // A button beside the sizes under the same tag (the tutorial button), cleared with them.
  DifficultySelectButton* extraButton_ = nullptr;

 private:
  ui::PressRouter router_;
  ui::OrientationTable layout_;
  ui::Camera2D* cameraFit_ = nullptr;
  platform::SceneObject* backObject_ = nullptr;
  platform::SceneObject* backBorder_ = nullptr;
  std::array<platform::SceneObject*, 4> buttonObjects_{};
};

}  // namespace browsing
