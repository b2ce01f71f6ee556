/*
 * Commits the player's choices: Submit gathers the ticks and the picked colour, saves them, copies
 * the ticks into ApplicationModel and leaves the scene. Start must have run before, since it finds
 * the picker and the check boxes that Submit reads.
 */
#include "shell/options/ok_button.h"

#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "shell/color_picker/color_test.h"
#include "shell/options/checkbox.h"

namespace shell {

void OKButton::Start() {
  ColorSelect = Engine().Find("ColorPicker");
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    platform::SceneObject* box = Engine().Find(OptionCheckboxes()[i].ObjectName);
    // Position i matches row i of the table, which is how each tick later reaches its own key.
    Checkboxes[i] = box != nullptr ? box->GetBehaviour<Checkbox>() : nullptr;
  }
  label_.Bind(Object().FindChild("Text"));
  if (platform::SceneObject* text = label_.Object(); text && text->GetText()) {
    text->GetText()->SetColor(platform::Color::White());
  }
  ui::SimpleButton::Start();
}

void OKButton::Submit() {
  const ColorTest* picker =
      ColorSelect != nullptr ? ColorSelect->GetBehaviour<ColorTest>() : nullptr;
  const platform::Color color = picker != nullptr ? picker->Selected() : platform::Color{};
  if (Background != nullptr) Background->SetColor(Color);
  platform::PreferenceStore* prefs = platform::GetServices().prefs;
  // Without a store nothing is saved or applied, and the screen stays open.
  if (prefs == nullptr) return;
  // Asked before SaveOptions, which writes this very key; asked afterwards, a first run would look
  // like a return and skip the tutorial.
  const bool returning = prefs->HasKey(model::keys::TileColor);
  OptionTicks ticks{};
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    // A check box that was not found is saved as unticked.
    ticks[i] = Checkboxes[i] != nullptr && Checkboxes[i]->Checked;
  }
  SaveOptions(*prefs, ticks, color);
  ApplyOptionTicks(ticks);
  // Follows ApplyOptionTicks so that it works from the new LowFPS value.
  model::ApplicationModel::SetFramerate();
  Engine().LoadScene(returning ? "MainMenu" : "Tutorial");
}

}  // namespace shell
