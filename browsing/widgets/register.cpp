/*
 * Offers three behaviour types to the registry it is handed, each under its own name string;
 * Register passes on the registry held by the registration, so both entry points offer the same
 * set.
 */
#include "browsing/widgets/register.h"

#include "automation/registration.h"
#include "browsing/widgets/page_buttons.h"
#include "browsing/widgets/progress_bar.h"
#include "platform/behaviour_registry.h"
#include "ui/press_target.h"

namespace browsing {

void RegisterWidgets(platform::BehaviourRegistry& registry) {
  ui::OfferBehaviour<ProgressBar>(registry, "ProgressBar");
  ui::OfferBehaviour<NextButton>(registry, "NextButton");
  ui::OfferBehaviour<PrevButton>(registry, "PrevButton");
}

void Register(automation::Registration& registration) {
  RegisterWidgets(registration.behaviours);
}

}  // namespace browsing
