// The player's stored records as the title screen reads them: input = the "TileColor" string,
// NUL, the "CompletedLevels" string, NUL, then the twelve int settings as 4-byte little-endian
// values in the order the game reads them (missing bytes leave a setting unstored). Whatever
// the store holds, the colours must come out drawable, the completed set must be the record's
// pieces, and the settings must be 1-means-on.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "game_services.h"
#include "model/application_model.h"
#include "model/color_text.h"
#include "model/settings.h"
#include "platform/color.h"

namespace {

using model::ApplicationModel;

// A tiny original set whose IDs a fuzzed record may name.
constexpr const char* kLevels =
    "a,1,0,0,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,1\n"
    "b,0,0,0,0,1,0,0,0,1,0,0,0,1,0,0,0,1,0,0,0,1,0,0,0,0\n"
    ",1,1,1,1,1,0,0,0,0,0,1,1,1,1,1,0,0,0,0,0,1,1,1,1,1\n";

bool Drawable(const platform::Color& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

void CheckColours() {
  for (const platform::Color* color :
       {&ApplicationModel::TileColor, &ApplicationModel::BackgroundColor,
        &ApplicationModel::BorderColor, &ApplicationModel::BorderDarkColor,
        &ApplicationModel::TextColor, &ApplicationModel::HighlightColor}) {
    fuzz::Expect(Drawable(*color), "theme colour components are finite");
    (void)platform::ToColor32(*color);
  }
}

void CheckCompleted(std::string_view record) {
  std::size_t pieces = 0;
  std::string_view rest = record;
  while (true) {
    const std::size_t comma = rest.find(',');
    fuzz::Expect(ApplicationModel::CompletedLevels.contains(rest.substr(0, comma)),
                 "every piece of the record is completed");
    ++pieces;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  fuzz::Expect(ApplicationModel::CompletedLevels.size() <= pieces, "nothing beyond the pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::GameServices services;
  services.Install();
  fuzz::ResetApplicationModel();
  services.prefs.DeleteAll();
  services.texts.Set("levels", kLevels);

  const fuzz::SplitInput colourAndRest = fuzz::SplitAtNul(std::span(data, size));
  const fuzz::SplitInput completedAndSettings = fuzz::SplitAtNul(colourAndRest.tail);
  const std::string_view colour = fuzz::AsText(colourAndRest.head);
  const std::string_view completed = fuzz::AsText(completedAndSettings.head);
  services.prefs.SetString(model::keys::TileColor, colour);
  services.prefs.SetString(model::keys::CompletedLevels, completed);
  std::span<const std::uint8_t> ints = completedAndSettings.tail;
  for (const model::Setting& setting : model::Settings()) {
    if (ints.size() < 4) break;
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | ints[static_cast<std::size_t>(i)];
    int value = 0;
    std::memcpy(&value, &bits, sizeof value);
    services.prefs.SetInt(setting.Key, value);
    ints = ints.subspan(4);
  }

  // The title screen's order: progress, settings, colour, levels.
  ApplicationModel::LoadCompletedLevels();
  CheckCompleted(completed);

  ApplicationModel::LoadOptions();
  for (const model::Setting& setting : model::Settings()) {
    const int stored =
        services.prefs.HasKey(setting.Key) ? services.prefs.GetInt(setting.Key) : setting.Default;
    fuzz::Expect(*setting.Field == (stored == 1), "a setting is on exactly when stored as 1");
  }
  const int fps = services.device.TargetFrameRate();
  fuzz::Expect(fps == (ApplicationModel::LowFPS ? 30 : 60), "frame rate follows LowFPS");

  const bool readable = ApplicationModel::LoadColors();
  fuzz::Expect(readable == model::ParseColor(colour).has_value(),
               "a stored colour is used exactly when it reads");
  CheckColours();
  if (!readable) {
    // The unreadable value was replaced; the next start must read it.
    fuzz::Expect(ApplicationModel::LoadColors(), "the replaced colour reads back");
    CheckColours();
  } else {
    const platform::Color tile = ApplicationModel::TileColor;
    const auto again = model::ParseColor(model::FormatColor(tile));
    fuzz::Expect(again.has_value(), "a formatted colour reads back");
    fuzz::Expect(
        again->r == tile.r && again->g == tile.g && again->b == tile.b && again->a == tile.a,
        "a formatted colour reads back the same");
  }

  ApplicationModel::LoadLevels();
  const model::LevelPackData& pack = ApplicationModel::OriginalPack;
  std::int32_t solved = 0;
  for (const auto& [index, page] : pack.Levels5x5) {
    for (const model::LevelData& level : page) {
      fuzz::Expect(level.Solved == ApplicationModel::CompletedLevels.contains(level.ID),
                   "a level is solved exactly when its ID is completed");
      solved += level.Solved ? 1 : 0;
    }
  }
  fuzz::Expect(solved == pack.Levels5x5Completed, "completed counter matches");
  return 0;
}
