/*
 * Offers the shared back widgets, labels and camera fit to the behaviour registry. Register takes
 * the whole registration bundle and passes on just its behaviour registry, so RegisterWidgets can
 * also serve a caller that holds only the registry.
 */
#include "shell/widgets/register.h"

#include "automation/registration.h"
#include "platform/behaviour_registry.h"
#include "ui/camera_fit.h"
#include "ui/press_target.h"
#include "shell/widgets/bold_label.h"
#include "shell/widgets/return_button.h"

namespace shell {

void RegisterWidgets(platform::BehaviourRegistry& registry) {
  ui::OfferBehaviour<ReturnButton>(registry, "ReturnButton");
  ui::OfferBehaviour<ReturnButtonCompact>(registry, "ReturnButtonCompact");
  ui::OfferBehaviour<BackButton>(registry, "BackButton");
  ui::OfferBehaviour<BoldLabel>(registry, "BoldLabel");
  ui::OfferBehaviour<LabelColored>(registry, "LabelColored");
  ui::OfferBehaviour<ui::Camera2D>(registry, "Camera2D");
}

void Register(automation::Registration& registration) {
  RegisterWidgets(registration.behaviours);
}

}  // namespace shell
