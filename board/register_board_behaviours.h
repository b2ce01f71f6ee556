#pragma once

namespace platform {
class BehaviourRegistry;
}

namespace board {

// Grid, Tile, Meta, Button, Undo, CameraZoom, Camera2D, and ReturnButton unless another layer
// has registered its own.
void RegisterBoardBehaviours(platform::BehaviourRegistry& registry);

}  // namespace board
