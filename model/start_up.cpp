#include "model/start_up.h"

#include "model/application_model.h"
#include "model/colors.h"

namespace model {

StartUpResult StartUp() {
  using M = ApplicationModel;
  M::LoadCompletedLevels();
  M::LoadOptions();
  StartUpResult result;
  result.colorStored = M::LoadColors();
  // LoadLevels keeps its own guard; the check here says where the once-per-run rule lives.
  if (!M::Loaded) M::LoadLevels();
  return result;
}

void ApplyFirstRunTheme() {
  using M = ApplicationModel;
  const platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  const platform::Color black = platform::Color::Black();
  const platform::Color white = platform::Color::White();
  M::TextColor = Lerp(grey, black, 0.8f);
  M::BorderDarkColor = Lerp(grey, black, 0.35f);
  M::TileColor = black;
  M::BorderColor = Lerp(grey, white, 0.45f);
  M::BackgroundColor = Lerp(grey, white, 0.75f);
}

}  // namespace model
