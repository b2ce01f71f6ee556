/*
 * Hands the registration's behaviours to one function and then its commands to another, keeping
 * nothing itself.
 */
#include "board/register.h"

#include "automation/registration.h"
#include "board/board_script_commands.h"
#include "board/register_board_behaviours.h"

namespace board {

void Register(automation::Registration& registration) {
  RegisterBoardBehaviours(registration.behaviours);
  RegisterBoardCommands(registration.commands);
}

}  // namespace board
