#pragma once

// The browsing screens' real scenes, headless, on generated level packs of known sizes:
// the original set has 40 5x5 levels (three pages, the last of eight), 80 10x10 (five pages),
// 3 15x15 and 2 20x20; pack 9 has 40 5x5 levels.

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "automation/registration.h"
#include "board/register_board_behaviours.h"
#include "browsing/difficulty_select/register.h"
#include "browsing/level_select/level_button.h"
#include "browsing/level_select/level_select_screen.h"
#include "browsing/level_select/register.h"
#include "browsing/reset_level/register.h"
#include "browsing/widgets/register.h"
#include "model/start_up.h"
#include "screen_fixture.h"
#include "shell/background/register.h"
#include "shell/widgets/register.h"

namespace browsing_test {

// A level line: a diamond whose size and centre hole vary with `k`, so solved pictures differ.
inline std::string LevelLine(const std::string& id, int n, int k) {
  std::string line = id;
  const int c0 = n / 2, radius = 1 + k % (n / 2);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      const int d = std::abs(c - c0) + std::abs(r - c0);
      const bool filled = d <= radius && !(k % 2 == 0 && d == 0);
      line += filled ? ",1" : ",0";
    }
  }
  return line + "\n";
}

inline std::string Levels(const std::string& prefix,
                          std::initializer_list<std::pair<int, int>> sizes) {
  std::string text;
  int k = 0;
  for (const auto& [n, count] : sizes) {
    for (int i = 1; i <= count; ++i)
      text += LevelLine(prefix + std::to_string(n) + "_" + std::to_string(i), n, k++);
  }
  return text;
}

// "o5_3": the third 5x5 level of the original set; "p5_1": the first of pack 9.
inline std::string Id(const std::string& prefix, int size, int number) {
  return prefix + std::to_string(size) + "_" + std::to_string(number);
}

class BrowsingScene : public screen_test::ScreenFixture {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    automation::CommandRegistry commands;
    automation::Registration registration{registry, commands};
    shell::Register(registration);
    browsing::Register(registration);
    board::RegisterBoardBehaviours(registry);
    shell::background::Register(registration);
    browsing::RegisterDifficultySelect(registration);
    browsing::RegisterLevelSelect(registration);
    browsing::RegisterResetLevel(registration);
  }

  void SetUp() override {
    ScreenFixture::SetUp();
    texts.Set("levels", Levels("o", {{5, 40}, {10, 80}, {15, 3}, {20, 2}}));
    texts.Set("levelpack9", Levels("p", {{5, 40}}));
    Theme();
  }
  void Theme() {
    prefs.SetString("TileColor", "0.25,0.55,0.85,1");
    prefs.SetInt("SoundsOn", 0);
  }

  // The title screen's start-up reads, with these levels solved and these saved boards.
  void StartUp(const std::vector<std::string>& solved = {},
               const std::vector<std::string>& saved = {}) {
    std::string completed;
    for (const std::string& id : solved) completed += (completed.empty() ? "" : ",") + id;
    prefs.SetString("CompletedLevels", completed);
    for (const std::string& id : saved) prefs.SetString(id, SavedBoard(id));
    model::StartUp();
  }
  // A saved board with the first cell filled.
  static std::string SavedBoard(const std::string& id) {
    const int n = std::atoi(id.substr(1, id.find('_') - 1).c_str());
    std::string board = "1,";
    for (int i = 1; i < n * n; ++i) board += "0,";
    return board;
  }

  void OpenLevelSelect(model::PackType pack, model::DifficultyType size, bool landscape = false) {
    Orient(landscape);
    model::ApplicationModel::SelectedPack = pack;
    model::ApplicationModel::SelectedDifficulty = size;
    OpenScene("LevelSelect");
  }
  void Orient(bool landscape) {
    backend->SetScreenSize(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    backend->SetOrientation(landscape ? platform::ScreenOrientation::LandscapeLeft
                                      : platform::ScreenOrientation::Portrait);
  }

  browsing::LevelSelectScreen& Screen() {
    return *BehaviourOf<browsing::LevelSelectScreen>("LevelSelect");
  }
  // The button showing level `number` (1-based across the pages), or null.
  std::string ButtonShowing(std::uint32_t number) {
    for (const char* group : {"LevelButtons1", "LevelButtons2"}) {
      for (int k = 1; k <= 16; ++k) {
        const std::string path = std::string(group) + "/LevelButton" + std::to_string(k);
        auto* b = BehaviourOf<browsing::LevelButton>(path);
        if (b != nullptr && b->Object().ActiveInHierarchy() && b->LevelData != nullptr &&
            b->LevelData->LevelNumber == number) {
          return path;
        }
      }
    }
    return {};
  }
  void TapLevel(std::uint32_t number) {
    const std::string path = ButtonShowing(number);
    ASSERT_FALSE(path.empty()) << "level " << number << " is not shown";
    TapObject(path);
  }
};

}  // namespace browsing_test
