/*
 * Registers the tutorial's screen behaviour under its name, and a script command that opens the
 * tutorial at a chosen step. The command returns an empty string on success and an error text
 * otherwise.
 */
#include "tutorial/register.h"

#include <string>

#include "automation/registration.h"
#include "automation/script_context.h"
#include "model/application_model.h"
#include "model/start_up.h"
#include "platform/behaviour_registry.h"
#include "platform/engine.h"
#include "tutorial/tutorial_screen.h"
#include "tutorial/tutorial_script.h"

namespace tutorial {

void Register(automation::Registration& registration) {
  registration.behaviours.Register<TutorialScreen>("TutorialScreen");
  registration.commands.Add(
      {"tutorial-step",
       {{"N", automation::ArgKind::Int, {}, 0}},
       "open the tutorial at step N (0 to 5)",
       [](automation::ScriptContext& c, const automation::ScriptArgs& a) -> std::string {
         const auto step = a.Int(0);
         if (step >= kTutorialStepCount) return "the tutorial has steps 0 to 5";
         // The title screen's reads, as on the way into the tutorial.
         if (!model::StartUp().colorStored) model::ApplyFirstRunTheme();
         // The step must be set before the scene starts, because TutorialScreen reads it in Awake
         // to place the board and load the solution and texts.
         model::ApplicationModel::CurrentTutorialLevel = static_cast<int>(step);
         platform::LoadResult result = c.engine->StartScene("Tutorial");
         if (!result) return result.error;
         return {};
       }});
}

}  // namespace tutorial
