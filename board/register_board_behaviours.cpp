#include "board/register_board_behaviours.h"

#include "board/button.h"
#include "board/camera_fit.h"
#include "board/grid.h"
#include "board/meta.h"
#include "board/tile.h"
#include "board/undo.h"
#include "platform/behaviour_registry.h"
#include "shell/widgets/register.h"

namespace board {

void RegisterBoardBehaviours(platform::BehaviourRegistry& registry) {
  registry.Register<Grid>("Grid");
  registry.Register<Tile>("Tile");
  registry.Register<Meta>("Meta");
  registry.Register<Button>("Button");
  registry.Register<Undo>("Undo");
  registry.Register<CameraZoom>("CameraZoom");
  registry.Register<Camera2D>("Camera2D");
  // The scene stands on the shared widgets; a folder that registered its own keeps them.
  shell::RegisterWidgets(registry);
}

}  // namespace board
