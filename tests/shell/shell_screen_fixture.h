#pragma once

// The title and about screens on the real scenes, with every folder registered as the game
// does it.
#include <string>

#include "app/register.h"
#include "model/application_model.h"
#include "model/color_text.h"
#include "tests/support/screen_fixture.h"

namespace shell_test {

class ShellScreen : public screen_test::ScreenFixture {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    app::RegisterBehaviours(registry);
  }
  void StoreTheme(const platform::Color& tile) {
    prefs.SetString(model::keys::TileColor, model::FormatColor(tile));
  }
  void SoundsOn(bool on) { prefs.SetInt("SoundsOn", on ? 1 : 0); }
  // Frames until a click has played out and its action has run.
  void WaitForClick() { Frames(12); }
  int ClicksPlayed() const { return static_cast<int>(backend->Sounds().Entries().size()); }
};

}  // namespace shell_test
