#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/device.h"
#include "platform/geometry.h"
#include "shell/color_picker/pick_listener.h"
#include "shell/options/option_checkboxes.h"
#include "ui/orientation_table.h"
#include "ui/press_routing.h"

namespace platform {
class Camera;
class SceneObject;
class SoundSource;
class SpriteRenderer;
class TextRenderer;
class UiButton;
}  // namespace platform

namespace ui {
class Camera2D;
}

namespace shell {

class Checkbox;
class ClearDataButton;
class ColorTest;
class DialogClose;
class OKButton;

// The options screen (scene "Options", on the object "Options"): twelve check boxes, the theme
// colour picker, OK, and clear data with its overlay dialog. On a first run (no saved colour)
// a welcome box comes first, and OK only appears once a colour has been picked.
//
// Taps are released at the remembered point: the point of the press or of the last held frame
// decides, not where the finger lifts.
class OptionsScreen : public platform::Behaviour, public PickListener {
 public:
  // Sound sources: [0] OK, [1] check boxes and the welcome box's OK.
  platform::SoundSource* OkSound = nullptr;
  platform::SoundSource* ToggleSound = nullptr;
  platform::SceneObject* ColorPicker = nullptr;
  platform::SceneObject* Palette = nullptr;
  shell::ColorTest* ColorTest = nullptr;
  bool Picked = false;
  platform::Vec2 TouchPosition;
  DialogClose* DialogCloseButton = nullptr;
  shell::OKButton* OKButton = nullptr;
  // OptionCheckboxes() order.
  std::array<Checkbox*, kOptionCount> Checkboxes{};
  shell::ClearDataButton* ClearDataButton = nullptr;
  platform::SceneObject* ClearDataPanel = nullptr;
  platform::SceneObject* OverlayPanel = nullptr;
  bool PopupShown = false;
  platform::TextRenderer* ClearDataText = nullptr;
  platform::SceneObject* ContinueButton = nullptr;
  platform::SceneObject* CancelButton = nullptr;
  platform::SceneObject* ClearDataBackground = nullptr;
  platform::SceneObject* BGScene = nullptr;
  platform::SceneObject* Box = nullptr;
  platform::Camera* Camera = nullptr;
  ui::Camera2D* CameraFit = nullptr;
  platform::ScreenOrientation Orientation = platform::ScreenOrientation::Portrait;
  Checkbox* PressedCheck = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows or hides the picker, the swatch row and the check boxes (ticks from the model when
  // shown); OK and clear data show only when shown and a colour had been saved.
  void SetVisibility(bool visible);
  void SetButtonVisibility(bool visible) override;
  // Ends the first-run welcome box.
  void CloseWelcomeBox();

  // What a test needs to see.
  struct Snapshot {
    bool picked;
    bool popupShown;
    bool welcomeBox;
    bool okShown;
    bool clearDataShown;
    OptionTicks ticks;
  };
  Snapshot Snap() const;

 private:
  Checkbox* Box13() const;  // ForceLandscape
  Checkbox* Box15() const;  // ForcePortrait
  Checkbox* CheckboxFor(std::string_view key) const;
  bool WelcomeBoxVisible() const;
  void SetOrientation(bool force);
  void BuildLayout();
  void SetClearDataPanelColor();
  void ContinueButtonClicked();
  void CancelButtonClicked();
  void ShowDialog(bool shown);
  void PickColor(bool held);
  void TintBackground(const platform::Color& background);
  void FitCamera();
  // Frame steps.
  void Press(platform::Vec2 world);
  void Hold(platform::Vec2 world);
  void Release();
  platform::Vec2 PointerWorld() const;

  ui::PressTable tags_;
  ui::OrientationTable layout_;
  platform::SceneObject* okObject_ = nullptr;
  platform::SceneObject* clearDataObject_ = nullptr;
};

}  // namespace shell
