#pragma once

// The play screen's back widget is the shared one.
#include "shell/widgets/return_button.h"

namespace board {
using ReturnButton = shell::ReturnButton;
}  // namespace board
