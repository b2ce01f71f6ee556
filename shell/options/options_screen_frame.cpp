/*
 * Turns pointer and key input into presses, holds and releases for the options screen, at most one
 * of them a frame. Update keeps the pointer's world position in TouchPosition on press and held
 * frames, and Release matches that kept point instead of reading a new one. PressedCheck and the
 * clear data button's Pressed flag carry what was pressed from earlier frames to Release, which
 * acts on them. While the dialog is open none of the three steps runs, and Escape closes the
 * dialog.
 */
#include "model/application_model.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/color_picker/color_test.h"
#include "shell/options/checkbox.h"
#include "shell/options/clear_data_button.h"
#include "shell/options/dialog_close.h"
#include "shell/options/ok_button.h"
#include "shell/options/options_screen.h"

namespace shell {

namespace {

// Compared with the tag of the matched row in tags_, so each must equal a row's tag exactly; a row
// with another tag falls through the branches of Press and Release without effect.
constexpr std::string_view kDialogCloseTag = "DialogCloseButton";
constexpr std::string_view kOkTag = "OKButton";
constexpr std::string_view kColorPickerTag = "ColorPicker";
constexpr std::string_view kCheckboxTag = "Checkbox";
constexpr std::string_view kClearDataTag = "ClearDataButton";

}  // namespace

platform::Vec2 OptionsScreen::PointerWorld() const {
  const platform::Vec2 screen = Engine().Input().pointerPosition;
  return Engine().MainCamera().ScreenToWorld({screen.x, screen.y, 0.0f}).XY();
}

void OptionsScreen::Update() {
  SetOrientation(false);
  FitCamera();
  // These two flags last one frame: they are cleared here and set again by Press, or by Hold
  // through Press, while the pointer stays on the button.
  if (DialogCloseButton != nullptr) DialogCloseButton->Pressed = false;
  if (OKButton != nullptr) OKButton->Pressed = false;
  const platform::InputSnapshot& in = Engine().Input();
  if (PopupShown) {
    // Only the dialog's own buttons answer while it is open.
    if (in.KeyDown(platform::Key::Escape)) ShowDialog(false);
  } else if (in.pointerDown) {
    // Stored before the call because PickColor reads TouchPosition, not the argument handed to
    // Press or Hold.
    TouchPosition = PointerWorld();
    Press(TouchPosition);
  } else if (in.pointerHeld) {
    TouchPosition = PointerWorld();
    Hold(TouchPosition);
  } else if (in.pointerUp) {
    Release();
  } else if (in.KeyDown(platform::Key::Escape)) {
    // Leaving without OK drops every change.
    Engine().LoadScene("MainMenu");
  }
  // Must stay after Release, which opens the dialog only if this flag is still set. It sits
  // outside the branches, so the flag is also cleared when the pointer goes up while the dialog is
  // open.
  if (in.pointerUp && ClearDataButton != nullptr) ClearDataButton->Pressed = false;
}

void OptionsScreen::PickColor(bool held) {
  if (ColorTest == nullptr) return;
  // Has to come first: the check boxes, the clear data button and the background below take their
  // colours from ColorTest.
  ColorTest->UpdateColor(TouchPosition);
  SetClearDataPanelColor();
  for (Checkbox* box : Checkboxes) {
    if (box != nullptr) box->Set(*ColorTest);
  }
  // Skipped on the press frame, when held is false; the button is recoloured from the first held
  // frame on the picker.
  if (held && ClearDataButton != nullptr) ClearDataButton->UpdateColor(*ColorTest);
  TintBackground(ColorTest->BackgroundColor);
}

void OptionsScreen::Press(platform::Vec2 world) {
  const ui::PressMatch hit = tags_.Match(Engine(), world);
  const ui::PressControl* row = hit.row;
  if (row == nullptr) return;
  if (row->tag == kDialogCloseTag) {
    if (DialogCloseButton != nullptr && DialogCloseButton->Visible) {
      DialogCloseButton->Pressed = true;
    }
  } else if (row->tag == kOkTag) {
    if (!WelcomeBoxVisible() && OKButton != nullptr) OKButton->Pressed = true;
  } else if (row->tag == kColorPickerTag) {
    if (!WelcomeBoxVisible()) PickColor(false);
  } else if (row->tag == kCheckboxTag) {
    // Remembered so that Release can compare it with the box under the last point. Hold leaves it
    // alone, so sliding off the box and back still toggles it.
    PressedCheck = dynamic_cast<Checkbox*>(hit.target);
  } else if (row->tag == kClearDataTag) {
    if (ClearDataButton != nullptr && ClearDataButton->Enabled) ClearDataButton->Pressed = true;
  }
}

void OptionsScreen::Hold(platform::Vec2 world) {
  const ui::PressControl* row = tags_.At(Engine(), world);
  // With no row under the pointer the tag is empty, matches none of the names, and ends in the
  // last branch, which clears the clear data button's pressed state.
  const std::string_view tag = row != nullptr ? row->tag : std::string_view();
  if (tag == kDialogCloseTag || tag == kOkTag || tag == kClearDataTag) {
    // Goes through Press again so that its visibility and enabled checks apply on each held frame;
    // sliding onto one of these buttons therefore marks it pressed too.
    Press(world);
  } else if (tag == kColorPickerTag) {
    if (!WelcomeBoxVisible()) PickColor(true);
  } else if (ClearDataButton != nullptr) {
    ClearDataButton->Pressed = false;
  }
}

void OptionsScreen::Release() {
  const ui::PressMatch hit = tags_.Match(Engine(), TouchPosition);
  const ui::PressControl* row = hit.row;
  if (row == nullptr) return;
  const bool sounds = model::ApplicationModel::SoundsOn;
  if (row->tag == kDialogCloseTag) {
    if (DialogCloseButton != nullptr && DialogCloseButton->Visible) {
      if (sounds && ToggleSound != nullptr) ToggleSound->Play();
      DialogCloseButton->Submit();
    }
  } else if (row->tag == kOkTag) {
    if (!WelcomeBoxVisible()) ui::PressTable::Act(*row, Object());
  } else if (row->tag == kCheckboxTag) {
    auto* box = dynamic_cast<Checkbox*>(hit.target);
    // A release over another box than the one pressed does nothing.
    if (box == nullptr || box != PressedCheck) return;
    if (sounds && ToggleSound != nullptr) ToggleSound->Play();
    box->Toggle();
    // Runs after Toggle, so Checked is the box's new state. The result names the lock to clear:
    // Portrait picks the ForcePortrait box and Landscape the ForceLandscape box; with neither, no
    // other box is touched.
    const ForcedOrientation untick = LockToUntick(box->Object().Tag(), box->Checked);
    Checkbox* other = untick == ForcedOrientation::Portrait    ? Box15()
                      : untick == ForcedOrientation::Landscape ? Box13()
                                                               : nullptr;
    if (other != nullptr && other->Checked) other->Set(false);
    PressedCheck = nullptr;
  } else if (row->tag == kClearDataTag) {
    if (ClearDataButton != nullptr && ClearDataButton->Pressed) ShowDialog(true);
  }
}

// Relies on Checkboxes having the same order as OptionCheckboxes(), as the index found in one is
// used in the other. The result is null for an unknown key and also for a box that was not bound,
// so callers must check it.
Checkbox* OptionsScreen::CheckboxFor(std::string_view key) const {
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (OptionCheckboxes()[i].Key == key) return Checkboxes[i];
  }
  return nullptr;
}

Checkbox* OptionsScreen::Box13() const {
  return CheckboxFor("ForceLandscape");
}
Checkbox* OptionsScreen::Box15() const {
  return CheckboxFor("ForcePortrait");
}

}  // namespace shell
