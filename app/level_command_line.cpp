#include "app/level_command_line.h"

#include "board/level_opening.h"
#include "model/settings.h"

namespace app {

std::string OpenCommandLineLevel(const Options& options, platform::PreferenceStore& prefs,
                                 std::string firstScene, std::string& error) {
  // The keys were checked with the command line, so every write succeeds.
  for (const auto& [key, value] : options.settings) model::StoreSetting(prefs, key, value);
  if (options.level.empty()) return firstScene;
  if (!board::OpenLevelById(options.level, &error)) {
    error = "--level: " + error;
    return {};
  }
  return board::kBoardScene;
}

}  // namespace app
