/*
 * Sets up the labels of the back widgets and the full button's submit. ReturnButton runs the
 * simple button's Awake and Start before its own label work, and Submit hands over to the route
 * table.
 */
#include "shell/widgets/return_button.h"

#include "model/application_model.h"
#include "platform/scene_object.h"

namespace shell {

void ReturnButton::Awake() {
  SimpleButton::Awake();
  label_.Bind(Object().FindChild("Text"));
  // The template writes the label once; the outline copies take it here.
  label_.CopyTextToOutline();
}

void ReturnButton::Start() {
  SimpleButton::Start();
  label_.SetOrders(6, 5);
  label_.SetColors(platform::Color::White(), model::ApplicationModel::BorderDarkColor);
}

void ReturnButton::Submit() {
  // Without a background the route is still followed.
  if (Background != nullptr) Background->SetColor(Color);
  FollowBackRoute(Engine(), BackWidget::ReturnButton);
}

void BackButton::Start() {
  if (platform::SceneObject* text = Object().FindChild("Text")) {
    if (platform::TextRenderer* t = text->GetText()) t->SetOrder(1);
  }
}

}  // namespace shell
