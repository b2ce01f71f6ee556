#pragma once

namespace automation {
struct Registration;
}

namespace shell::about {

// The about screen's part of the game: AboutScreen.
void Register(automation::Registration& registration);

}  // namespace shell::about
