/*
 * Layers and colours outlined labels from the theme. Awake binds the child "Text" and fills the
 * outline copies, and each Start then works through that binding, so Awake has to run first.
 */
#include "shell/widgets/bold_label.h"

#include "model/application_model.h"
#include "platform/scene_object.h"

namespace shell {
namespace {

void Tint(platform::SceneObject& root, std::string_view child, const platform::Color& color) {
  platform::SceneObject* o = root.FindChild(child);
  // A missing child or one without a sprite is skipped, so a plate may lack parts.
  if (o != nullptr && o->GetSprite() != nullptr) o->GetSprite()->SetColor(color);
}

}  // namespace

void LabelWidget::Awake() {
  label_.Bind(Object().FindChild("Text"));
  label_.CopyTextToOutline();
}

void BoldLabel::Start() {
  using model::ApplicationModel;
  label_.SetOrders(6, 5);
  label_.SetColors(ApplicationModel::TextColor, ApplicationModel::BorderColor);
}

void LabelColored::Start() {
  using model::ApplicationModel;
  Tint(Object(), "Background", ApplicationModel::TileColor);
  Tint(Object(), "BorderLight", ApplicationModel::BorderColor);
  Tint(Object(), "BorderDark", ApplicationModel::BorderDarkColor);
  const int order = Fields().Int("TextOrder", 6);
  label_.SetOrders(order, order - 1);
  if (platform::SceneObject* text = label_.Object(); text != nullptr && text->GetText()) {
    // The text's own colour is read and passed back, because SetColors takes both colours
    // together.
    label_.SetColors(text->GetText()->Color(), ApplicationModel::BorderDarkColor);
  }
}

}  // namespace shell
