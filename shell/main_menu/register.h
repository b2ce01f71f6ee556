#pragma once

namespace automation {
struct Registration;
}

namespace shell::main_menu {

// The title screen's part of the game: MainMenuScreen and MainMenuButton (and the camera fit
// its scene uses, unless a lower folder offered it).
void Register(automation::Registration& registration);

}  // namespace shell::main_menu
