#include "platform/engine.h"
#include "shell/pack_select/pack_select_button.h"
#include "shell/pack_select/pack_select_screen.h"

namespace shell {

void PackSelectScreen::Update() {
  RefreshPackButtonText();
  SetOrientation();
  FitCamera();
  UpdateBackButtonPosition();
  // The table clears the page and back buttons; the pack buttons share one row, so they are
  // cleared here.
  for (PackSelectButton* pack : Packs) {
    if (pack != nullptr) pack->Pressed = false;
  }
  router_.Frame();
}

void PackSelectScreen::NextPage() {
  CurrentPage = NextPackPage(CurrentPage);
  SetPage(CurrentPage);
}

void PackSelectScreen::PrevPage() {
  CurrentPage = PrevPackPage(CurrentPage);
  SetPage(CurrentPage);
}

}  // namespace shell
