/*
 * Finds the dialog's parts in Awake, then in Start colours the panel, lifts its texts to the front
 * and hides it. From then on SetVisibility opens and closes it.
 */
#include "browsing/reset_level/reset_level.h"

#include "browsing/reset_level/reset_level_button.h"
#include "model/application_model.h"
#include "platform/scene_object.h"

namespace browsing {
namespace {

// Above the level buttons and the page buttons.
constexpr int kDialogTextOrder = 20;

ResetLevelButton* ButtonOf(platform::SceneObject& box, std::string_view child) {
  platform::SceneObject* o = box.FindChild(child);
  return o != nullptr ? o->GetBehaviour<ResetLevelButton>() : nullptr;
}

platform::SpriteRenderer* SpriteOf(platform::SceneObject& box, std::string_view child) {
  platform::SceneObject* o = box.FindChild(child);
  return o != nullptr ? o->GetSprite() : nullptr;
}

}  // namespace

void ResetLevel::Awake() {
  YesButton = ButtonOf(Object(), "YesButton");
  NoButton = ButtonOf(Object(), "NoButton");
  ViewButton = ButtonOf(Object(), "ViewButton");
  Background = SpriteOf(Object(), "Background");
  Border = SpriteOf(Object(), "Border");
}

void ResetLevel::Start() {
  using model::ApplicationModel;
  if (Background != nullptr) Background->SetColor(ApplicationModel::BackgroundColor);
  if (Border != nullptr) Border->SetColor(ApplicationModel::BorderColor);
  ui::OutlinedLabel message(Object().FindChild("Text"));
  message.CopyTextToOutline();
  message.SetOrders(kDialogTextOrder, kDialogTextOrder - 1);
  message.SetColors(ApplicationModel::TextColor, ApplicationModel::BorderColor);
  for (ResetLevelButton* button : {YesButton, NoButton, ViewButton}) {
    // The buttons' own Awake gave their labels orders 6 and 5; this raises them to 20 and 19, so
    // it must run after that.
    if (button != nullptr) button->Label().SetOrders(kDialogTextOrder, kDialogTextOrder - 1);
  }
  SetVisibility(false);
}

// Visible and the active flag change together here. The level select screen reads Visible for its
// Escape rule and cancel colour, so toggling the object directly would mislead it.
void ResetLevel::SetVisibility(bool visible) {
  Visible = visible;
  Object().SetActive(visible);
}

}  // namespace browsing
