#pragma once

// The camera fit is shared by every screen; the board keeps its old names for it.
#include "ui/camera_fit.h"

namespace board {
using ui::Camera2D;
using ui::CameraFit;
using ui::CameraZoom;
}  // namespace board
