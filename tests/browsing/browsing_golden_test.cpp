// Screenshots of the browsing screens compared with the committed goldens. To accept a
// deliberate change of the look, run with NONOGRAM_UPDATE_GOLDEN=1 and look at every new
// picture before committing it.
#include <filesystem>
#include <string>

#include "browsing_scene_fixture.h"
#include "platform/text/font_library.h"
#include "tests/support/golden.h"

namespace browsing_test {
namespace {

namespace fs = std::filesystem;
using model::DifficultyType;
using model::PackType;

// Both limits go to golden::MatchesGolden for every shot alike, so loosening one for a single
// picture loosens it for the whole table.
constexpr int kChannelTolerance = 24;
constexpr double kMaxDifferingShare = 0.002;

// Declared ahead because Shot holds a pointer to one of its member functions, while the class
// itself takes a Shot in Check.
class BrowsingGolden;

struct Shot {
  const char* name;
  int width, height;
  void (BrowsingGolden::*open)();
};

class BrowsingGolden : public BrowsingScene {
 public:
  // The base set-up comes first because it provides the engine that the new backend is built on.
  // The backend is then replaced by one that knows the fonts, so the font directory and the
  // default font are set before it.
  void SetUp() override {
    BrowsingScene::SetUp();
    fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
    fonts.SetDefaultFont("DejaVuSans");
    backend = std::make_unique<platform::headless::HeadlessBackend>(*engine, &fonts);
  }

  // The orientation follows from the two sizes: 1920 by 1080 is landscape, 1080 by 1920 portrait,
  // and equal sides would count as portrait.
  void Size(int width, int height) {
    backend->SetScreenSize(width, height);
    backend->SetOrientation(width > height ? platform::ScreenOrientation::LandscapeLeft
                                           : platform::ScreenOrientation::Portrait);
  }
  void Check(const Shot& shot) {
    // Every picture starts from a fresh run: nothing loaded, nothing solved.
    model::ApplicationModel::ClearAllData();
    // Written after the clearing and before the opener calls StartUp, so that the start-up finds
    // the tile colour and the sound setting in place.
    Theme();
    model::ApplicationModel::SelectedPack = PackType::Original;
    // Set before the opener runs, so that the scene is opened at its final size.
    Size(shot.width, shot.height);
    (this->*shot.open)();
    Frames(3);
    const fs::path dir = fs::path(testing::TempDir()) / "browsing_golden";
    fs::create_directories(dir);
    const fs::path actual = dir / (std::string(shot.name) + ".png");
    // A failed assertion leaves only Check, so the loop in the test still goes on to the remaining
    // shots.
    ASSERT_TRUE(backend->WriteScreenshot(actual.string()));
    EXPECT_TRUE(golden::MatchesGolden(
        actual, fs::path(NONOGRAM_BROWSING_GOLDEN_DIR) / (std::string(shot.name) + ".png"),
        kChannelTolerance, kMaxDifferingShare))
        << shot.name;
  }

  // Some solved pictures and one saved board on the first page.
  void Progress() {
    // Five 5x5, two 10x10 and all three 15x15 levels are solved, which gives part-filled count
    // lines and a finished one. The two saved boards belong to levels that are not solved.
    StartUp({Id("o", 5, 1), Id("o", 5, 2), Id("o", 5, 6), Id("o", 5, 11), Id("o", 5, 16),
             Id("o", 10, 3), Id("o", 10, 20), Id("o", 15, 1), Id("o", 15, 2), Id("o", 15, 3)},
            {Id("o", 5, 4), Id("o", 10, 5)});
  }

  void Difficulty() {
    Progress();
    OpenScene("DifficultySelect");
  }
  void PackDifficulty() {
    Progress();
    // Replaces the original set that Check selected, and has to happen before the scene opens.
    model::ApplicationModel::SelectedPack = PackType::PlayerPack9;
    OpenScene("PackDifficultySelect");
  }
  void LevelSelect(DifficultyType size) {
    model::ApplicationModel::SelectedDifficulty = size;
    OpenScene("LevelSelect");
  }
  void Unsolved() {
    StartUp();
    LevelSelect(DifficultyType::Easy);
  }
  void WithProgress() {
    Progress();
    LevelSelect(DifficultyType::VeryEasy);
  }
  void Dialog() {
    WithProgress();
    // Level 4 has a saved board from Progress, so the tap brings up the dialog instead of opening
    // the level.
    TapLevel(4);
  }

  platform::text::FontLibrary fonts;
};

TEST_F(BrowsingGolden, MatchesTheCommittedPictures) {
  const Shot shots[] = {
      {"difficulty_portrait", 1080, 1920, &BrowsingGolden::Difficulty},
      {"difficulty_landscape", 1920, 1080, &BrowsingGolden::Difficulty},
      {"pack_difficulty_portrait", 1080, 1920, &BrowsingGolden::PackDifficulty},
      {"pack_difficulty_landscape", 1920, 1080, &BrowsingGolden::PackDifficulty},
      {"level_select_portrait", 1080, 1920, &BrowsingGolden::Unsolved},
      {"level_select_landscape", 1920, 1080, &BrowsingGolden::Unsolved},
      {"level_select_progress_portrait", 1080, 1920, &BrowsingGolden::WithProgress},
      {"level_select_progress_landscape", 1920, 1080, &BrowsingGolden::WithProgress},
      {"dialog_portrait", 1080, 1920, &BrowsingGolden::Dialog},
      {"dialog_landscape", 1920, 1080, &BrowsingGolden::Dialog},
      {"level_select_tablet_portrait", 1536, 2048, &BrowsingGolden::WithProgress},
      {"difficulty_tablet_landscape", 2048, 1536, &BrowsingGolden::Difficulty},
      {"pack_difficulty_tablet_portrait", 1536, 2048, &BrowsingGolden::PackDifficulty},
      {"dialog_tablet_landscape", 2048, 1536, &BrowsingGolden::Dialog},
  };
  for (const Shot& shot : shots) Check(shot);
  // A run that writes the goldens ends as skipped, so that it can't be mistaken for a passed
  // comparison.
  if (golden::Updating()) GTEST_SKIP() << "goldens written";
}

}  // namespace
}  // namespace browsing_test
