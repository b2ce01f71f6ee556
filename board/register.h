#pragma once

namespace automation {
struct Registration;
}

namespace board {

// The play screen's part of the game: its behaviours and its script commands.
void Register(automation::Registration& registration);

}  // namespace board
