#pragma once

namespace automation {
struct Registration;
}

namespace tutorial {

// The tutorial's part of the game: its controller and its script command.
void Register(automation::Registration& registration);

}  // namespace tutorial
