/*
 * Gathers the behaviours and script commands of the whole game through one function, which fills
 * the two registries that a Registration refers to. The two narrower functions run that same full
 * list and discard the half their caller did not ask for, so a folder added once shows up in all
 * three.
 */
#include "app/register.h"

#include "app/demo/demo_behaviours.h"
#include "automation/engine_commands.h"
#include "automation/registration.h"
#include "board/register.h"
#include "browsing/difficulty_select/register.h"
#include "browsing/level_select/register.h"
#include "browsing/reset_level/register.h"
#include "browsing/widgets/register.h"
#include "platform/behaviour_registry.h"
#include "shell/about/register.h"
#include "shell/background/register.h"
#include "shell/main_menu/register.h"
#include "shell/options/register.h"
#include "shell/pack_select/register.h"
#include "shell/widgets/register.h"
#include "tutorial/register.h"

namespace app {

// The engine commands and the demo behaviours each need just one registry; the other calls get the
// whole registration and may add to either.
void RegisterEveryFolder(automation::Registration& registration) {
  automation::RegisterEngineCommands(registration.commands);
  demo::RegisterDemoBehaviours(registration.behaviours);
  shell::Register(registration);
  browsing::Register(registration);
  board::Register(registration);
  tutorial::Register(registration);
  shell::background::Register(registration);
  shell::main_menu::Register(registration);
  shell::about::Register(registration);
  browsing::RegisterDifficultySelect(registration);
  browsing::RegisterLevelSelect(registration);
  browsing::RegisterResetLevel(registration);
  shell::RegisterOptions(registration);
  shell::RegisterPackSelect(registration);
}

// The commands land in a local registry that is dropped on return.
void RegisterBehaviours(platform::BehaviourRegistry& registry) {
  automation::CommandRegistry unused;
  automation::Registration registration{registry, unused};
  RegisterEveryFolder(registration);
}

// The behaviour registry ends with this call, so the returned commands must not refer to it.
automation::CommandRegistry MakeScriptCommands() {
  platform::BehaviourRegistry unused;
  automation::CommandRegistry commands;
  automation::Registration registration{unused, commands};
  RegisterEveryFolder(registration);
  return commands;
}

}  // namespace app
