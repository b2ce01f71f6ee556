/*
 * Enters the two size screens and their button in the behaviour registry under fixed names. Their
 * common base, SizeSelectScreen, gets no entry of its own here, so a change to its name does not
 * affect these strings.
 */
#include "browsing/difficulty_select/register.h"

#include "automation/registration.h"
#include "browsing/difficulty_select/difficulty_select_button.h"
#include "browsing/difficulty_select/difficulty_select_screen.h"
#include "browsing/difficulty_select/pack_difficulty_select_screen.h"
#include "platform/behaviour_registry.h"

namespace browsing {

void RegisterDifficultySelect(automation::Registration& registration) {
  registration.behaviours.Register<DifficultySelectScreen>("DifficultySelectScreen");
  registration.behaviours.Register<PackDifficultySelectScreen>("PackDifficultySelectScreen");
  registration.behaviours.Register<DifficultySelectButton>("DifficultySelectButton");
}

}  // namespace browsing
