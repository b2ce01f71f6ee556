/*
 * Runs the options screen: it finds the scene's parts, tells a first run with its welcome box from
 * a return visit with a saved colour, and shows, hides and tints the parts to suit. Awake does the
 * lookups and builds the press rows and the layout table; Start then reads the preference store
 * and chooses the case. Picked decides whether SetVisibility may show OK and the clear-data
 * button, and a null Box means the welcome box is gone.
 */
#include "shell/options/options_screen.h"

#include "model/application_model.h"
#include "model/color_text.h"
#include "model/colors.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "shell/background/background_view.h"
#include "shell/color_picker/color_test.h"
#include "shell/options/checkbox.h"
#include "shell/options/clear_data_button.h"
#include "shell/options/dialog_close.h"
#include "shell/options/ok_button.h"
#include "ui/camera_fit.h"
#include "ui/scene_refs.h"

namespace shell {

using model::ApplicationModel;

namespace {

// The orange the picker shows before anything is chosen on a first run.
constexpr platform::Color kFirstRunOrange{1.0f, 140.0f / 255.0f, 50.0f / 255.0f, 1.0f};

// Passes a missing object on as a null behaviour, so lookups need no check of their own.
template <typename T>
T* BehaviourOn(platform::SceneObject* object) {
  return object != nullptr ? object->GetBehaviour<T>() : nullptr;
}

void SetActive(platform::SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Accepts a null object as well as one without an outline, so the result of FindChild can be
// passed straight in.
void SetOutline(platform::SceneObject* object, const platform::Color& color) {
  if (object != nullptr && object->GetOutline() != nullptr) object->GetOutline()->SetColor(color);
}

ui::PressControl CheckboxRow() {
  // All check boxes share this tag, so the row has no fixed target and works out the box from the
  // object hit.
  ui::PressControl row{"Checkbox", nullptr, ui::ControlKind::Secondary};
  row.targetOfHit = &Checkbox::OfHit;
  return row;
}

}  // namespace

void OptionsScreen::Awake() {
  platform::SceneObject& self = Object();
  OkSound = self.GetSoundSource(0);
  ToggleSound = self.GetSoundSource(1);

  platform::SceneObject* clearData = nullptr;
  platform::SceneObject* text = nullptr;
  platform::SceneObject* dialogClose = nullptr;
  platform::SceneObject* camera = nullptr;
  std::array<platform::SceneObject*, kOptionCount> boxes{};
  ui::BindSceneRefs(Engine(), {{"Canvas/OverlayPanel", &OverlayPanel},
                               {"ClearDataButton", &clearData},
                               {"Canvas/ClearDataPanel", &ClearDataPanel},
                               {"Canvas/ClearDataPanel/Text", &text},
                               {"Canvas/ClearDataPanel/ContinueButton", &ContinueButton},
                               {"Canvas/ClearDataPanel/CancelButton", &CancelButton},
                               {"ColorPicker", &ColorPicker},
                               {"ColorPicker/OKButton", &okObject_},
                               {"Palette", &Palette},
                               {"BGScene", &BGScene, true},
                               {"Box", &Box},
                               {"Box/OKButton", &dialogClose},
                               {"Camera", &camera}});
  // Filled in table order, because SetVisibility and Snap pair box i with row i.
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    boxes[i] = Engine().Find(OptionCheckboxes()[i].ObjectName);
    Checkboxes[i] = BehaviourOn<Checkbox>(boxes[i]);
  }
  ClearDataBackground = ClearDataPanel;
  clearDataObject_ = clearData;
  // The member has the same name as its class and hides it here, so the class needs the shell::
  // prefix; ColorTest and OKButton below are the same case.
  ClearDataButton = BehaviourOn<shell::ClearDataButton>(clearData);
  ClearDataText = text != nullptr ? text->GetText() : nullptr;
  if (ContinueButton != nullptr && ContinueButton->GetButton() != nullptr) {
    // The callback holds this, so the button must not be clicked once the screen is gone; the same
    // goes for Cancel.
    ContinueButton->GetButton()->SetOnClick([this] { ContinueButtonClicked(); });
  }
  if (CancelButton != nullptr && CancelButton->GetButton() != nullptr) {
    CancelButton->GetButton()->SetOnClick([this] { CancelButtonClicked(); });
  }
  // Has to follow the lookups, since it hides the panel and the overlay through the pointers they
  // filled.
  ShowDialog(false);
  ColorTest = BehaviourOn<shell::ColorTest>(ColorPicker);
  DialogCloseButton = BehaviourOn<DialogClose>(dialogClose);
  OKButton = BehaviourOn<shell::OKButton>(okObject_);
  Camera = &Engine().MainCamera();
  CameraFit = BehaviourOn<ui::Camera2D>(camera);

  // The welcome box and its OK go away on the first visit, so its row holds no target.
  tags_.Add({"DialogCloseButton", nullptr})
      .Add({"OKButton", OKButton, ui::ControlKind::Primary, OkSound})
      .Add({"ColorPicker", nullptr})
      .Add(CheckboxRow())
      .Add({"ClearDataButton", ClearDataButton});
  // Comes after the lookups because the rows point at the objects found above and record their
  // present scale and depth.
  BuildLayout();
}

void OptionsScreen::Start() {
  platform::SpriteRenderer* selected = ColorTest != nullptr ? ColorTest->SelectedColor : nullptr;
  // Shown in both cases at first; a saved colour replaces it below.
  if (selected != nullptr) selected->SetColor(kFirstRunOrange);
  platform::PreferenceStore* prefs = platform::GetServices().prefs;
  // A missing store counts as a first run.
  const bool saved = prefs != nullptr && prefs->HasKey(model::keys::TileColor);
  if (saved) {
    // Set before SetVisibility, which reads it to decide whether OK and the clear-data button
    // appear.
    Picked = true;
    // An unreadable saved colour keeps the model's colour (the title screen has replaced it
    // by mid grey already).
    if (auto color = model::ParseColor(prefs->GetString(model::keys::TileColor))) {
      ApplicationModel::TileColor = *color;
    }
    if (selected != nullptr) selected->SetColor(ApplicationModel::TileColor);
    if (DialogCloseButton != nullptr) DialogCloseButton->Visible = false;
    SetVisibility(true);
    CloseWelcomeBox();
  } else {
    if (DialogCloseButton != nullptr) DialogCloseButton->Visible = true;
    // Stays in force when the welcome box is closed: SetVisibility(true) then shows the picker and
    // the check boxes but still holds back OK and the clear-data button.
    Picked = false;
    SetVisibility(false);
    if (Box != nullptr) {
      for (const char* name : {"Text1", "Text2", "Text3", "OKButton/Text"}) {
        platform::SceneObject* t = Box->FindChild(name);
        if (t != nullptr && t->GetText() != nullptr) t->GetText()->SetOrder(20);
      }
    }
  }
  // Follows the choice of colour above, because the panel takes its tints from the picker's
  // selection.
  SetClearDataPanelColor();
  if (Camera != nullptr) Camera->SetClearColor(ApplicationModel::BackgroundColor);
  if (ColorPicker != nullptr) {
    if (platform::SceneObject* frame = ColorPicker->FindChild("Background");
        frame && frame->GetSprite()) {
      frame->GetSprite()->SetColor(platform::Color::White());
    }
  }
  // Forced, because an Orientation that already equals the device's would make the call return
  // before anything is placed.
  SetOrientation(true);
  FitCamera();
  TintBackground(ApplicationModel::BackgroundColor);
  if (OKButton != nullptr && OKButton->Border != nullptr) {
    OKButton->Border->SetColor(ApplicationModel::BorderColor);
  }
}

void OptionsScreen::SetVisibility(bool visible) {
  SetActive(ColorPicker, visible);
  SetActive(Palette, visible);
  for (Checkbox* box : Checkboxes) {
    if (box == nullptr) continue;
    box->Object().SetActive(visible);
  }
  if (visible) {
    // Each showing takes the ticks from ApplicationModel again and replaces whatever the boxes
    // held.
    for (std::size_t i = 0; i < kOptionCount; ++i) {
      if (Checkboxes[i] != nullptr) Checkboxes[i]->Set(*OptionCheckboxes()[i].Field);
    }
  }
  // On a return visit both conditions hold and the two buttons appear. After the first-run welcome
  // box closes, visible is true but Picked is false, so both stay hidden. OK needs its own switch
  // even though it sits under ColorPicker, which is already active by then.
  SetActive(clearDataObject_, visible && Picked);
  SetActive(okObject_, visible && Picked);
}

void OptionsScreen::SetButtonVisibility(bool visible) {
  // Switches OK alone; Picked and the clear-data button stay as they were.
  SetActive(okObject_, visible);
}

void OptionsScreen::CloseWelcomeBox() {
  // Start and the box's own OK both end up here; once the box is gone, a further call does
  // nothing.
  if (Box == nullptr) return;
  // The box's OK goes with it; from now on the welcome box counts as not visible.
  Box->Destroy();
  // Cleared together, because the OK button sits under the box. SetOrientation and
  // WelcomeBoxVisible test these pointers for null and would otherwise use destroyed objects.
  Box = nullptr;
  DialogCloseButton = nullptr;
}

bool OptionsScreen::WelcomeBoxVisible() const {
  return DialogCloseButton != nullptr && DialogCloseButton->Visible;
}

// The overlay and the panel change together, and PopupShown follows even when either object is
// absent.
void OptionsScreen::ShowDialog(bool shown) {
  SetActive(ClearDataPanel, shown);
  SetActive(OverlayPanel, shown);
  PopupShown = shown;
}

void OptionsScreen::SetClearDataPanelColor() {
  // Without a picker the tints start from a default-constructed colour.
  const platform::Color c = ColorTest != nullptr ? ColorTest->Selected() : platform::Color{};
  // Three shades of one colour: a channel of 0.8 becomes 0.52 in dark, 0.89 in light and 0.95 in
  // pale.
  const platform::Color dark = model::Lerp(c, platform::Color::Black(), 0.35f);
  const platform::Color light = model::Lerp(c, platform::Color::White(), 0.45f);
  const platform::Color pale = model::Lerp(c, platform::Color::White(), 0.75f);
  if (ClearDataText != nullptr) ClearDataText->SetColor(dark);
  for (platform::SceneObject* button : {ContinueButton, CancelButton}) {
    if (button == nullptr) continue;
    if (button->GetButton() != nullptr) button->GetButton()->SetColor(c);
    SetOutline(button, light);
    SetOutline(button->FindChild("Text"), dark);
  }
  if (ClearDataBackground != nullptr && ClearDataBackground->GetSprite() != nullptr) {
    ClearDataBackground->GetSprite()->SetColor(pale);
  }
  SetOutline(ClearDataBackground, light);
  if (ClearDataPanel != nullptr) SetOutline(ClearDataPanel->FindChild("Icon"), light);
}

void OptionsScreen::ContinueButtonClicked() {
  // Everything goes: options, colour, solved levels, saved boards, tutorial progress, pages.
  // The title screen then finds no colour and starts a first run.
  ApplicationModel::ClearAllData();
  // Asked for after the clearing, because the title screen reads the stored data as it is created.
  Engine().LoadScene("MainMenu");
}

void OptionsScreen::CancelButtonClicked() {
  ShowDialog(false);
}

void OptionsScreen::TintBackground(const platform::Color& background) {
  if (BGScene == nullptr) return;
  const platform::Color raised = model::WithBrightnessStep(background, 0.1f);
  // A BackgroundView gets the colour if the object has one; the object's own sprite is tinted only
  // when it does not.
  if (auto* scenery = BGScene->GetBehaviour<BackgroundView>()) {
    scenery->SetBackgroundColor(raised);
  } else if (BGScene->GetSprite() != nullptr) {
    BGScene->GetSprite()->SetColor(raised);
  }
}

void OptionsScreen::FitCamera() {
  if (CameraFit != nullptr) CameraFit->Set(false);
}

OptionsScreen::Snapshot OptionsScreen::Snap() const {
  // Copies the state into plain values. Parts that were not found count as not shown, and missing
  // check boxes as unticked.
  Snapshot s{};
  s.picked = Picked;
  s.popupShown = PopupShown;
  s.welcomeBox = Box != nullptr;
  s.okShown = okObject_ != nullptr && okObject_->ActiveSelf();
  s.clearDataShown = clearDataObject_ != nullptr && clearDataObject_->ActiveSelf();
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    s.ticks[i] = Checkboxes[i] != nullptr && Checkboxes[i]->Checked;
  }
  return s;
}

}  // namespace shell
