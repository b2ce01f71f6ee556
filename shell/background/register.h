#pragma once

namespace automation {
struct Registration;
}

namespace shell::background {

// The scenic background's part of the game: the BackgroundView behaviour.
void Register(automation::Registration& registration);

}  // namespace shell::background
