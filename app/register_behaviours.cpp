/*
 * Fills the caller's registry with the demo and board behaviours; no script commands are involved.
 */
#include "app/register_behaviours.h"

#include "app/demo/demo_behaviours.h"
#include "board/register_board_behaviours.h"

namespace app {

void RegisterBehaviours(platform::BehaviourRegistry& registry) {
  demo::RegisterDemoBehaviours(registry);
  board::RegisterBoardBehaviours(registry);
}

}  // namespace app
