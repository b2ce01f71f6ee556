/*
 * Styles a page button and keeps Visible in step with the object's active flag: Awake reads the
 * flag, Show sets both, so hide it through Show.
 */
#include "browsing/widgets/page_buttons.h"

#include "model/application_model.h"
#include "platform/scene_object.h"

namespace browsing {

void PageButton::Awake() {
  SimpleButton::Awake();
  label_.Bind(Object().FindChild("Text"));
  label_.CopyTextToOutline();
  Visible = Object().ActiveSelf();
}

void PageButton::Start() {
  SimpleButton::Start();
  label_.SetOrders(6, 5);
  label_.SetColors(platform::Color::White(), model::ApplicationModel::BorderDarkColor);
}

void PageButton::Show(bool visible) {
  Visible = visible;
  Object().SetActive(visible);
}

}  // namespace browsing
