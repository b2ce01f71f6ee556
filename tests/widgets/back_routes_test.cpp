// The three back widgets' routes, driven through the widgets on a scene of each name.
#include <optional>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "shell/widgets/register.h"
#include "shell/widgets/return_button.h"

namespace {

using model::ApplicationModel;
using model::PackType;

// Only the shell's widgets are registered, which is enough for scenes that hold a single back
// button.
class BackRoutes : public screen_test::ScreenFixture {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    shell::RegisterWidgets(registry);
  }
};

TEST_F(BackRoutes, EveryWidgetLeadsWhereItsTableSays) {
  // The values index the types array below, so both must keep the same order.
  enum Widget { kReturn, kCompact, kBack };
  struct Case {
    Widget widget;
    const char* active;
    PackType pack;
    const char* loaded;  // nullptr: nothing happens
    bool viewSolutionAfter;
  };
  // Two packs are enough to show the one split in the table: on LevelSelect, ReturnButton goes to
  // DifficultySelect for the original pack and to PackDifficultySelect for a player pack. The
  // other two widgets go to DifficultySelect even with the player pack.
  const PackType o = PackType::Original, p = PackType::PlayerPack3;
  // Every case starts with ViewSolutionMode on, to show which routes clear it.
  const std::vector<Case> cases = {
      {kReturn, "LevelSelect", o, "DifficultySelect", true},
      {kReturn, "LevelSelect", p, "PackDifficultySelect", true},
      {kReturn, "DifficultySelect", o, "PackSelect", true},
      {kReturn, "PackDifficultySelect", p, "PackSelect", true},
      {kReturn, "About", o, "MainMenu", true},
      {kReturn, "level1", o, "LevelSelect", false},
      {kReturn, "Tutorial", o, "DifficultySelect", true},
      {kReturn, "WorkshopLevels", o, "WorkshopLevels", true},
      {kReturn, "PackSelect", o, "MainMenu", true},
      {kReturn, "Options", o, "MainMenu", true},
      {kCompact, "LevelSelect", p, "DifficultySelect", true},
      {kCompact, "DifficultySelect", o, "MainMenu", true},
      {kCompact, "About", o, "MainMenu", true},
      {kCompact, "level1", o, "LevelSelect", false},
      {kCompact, "PackSelect", o, nullptr, true},
      {kCompact, "Tutorial", o, nullptr, true},
      {kBack, "LevelSelect", p, "DifficultySelect", true},
      {kBack, "level1", o, "LevelSelect", false},
      {kBack, "About", o, nullptr, true},
      {kBack, "DifficultySelect", o, nullptr, true},
  };
  const char* types[] = {"ReturnButton", "ReturnButtonCompact", "BackButton"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(types[c.widget]) + " on " + c.active);
    // Never the scene itself, so a route back to the same scene is seen as a request.
    OpenSceneText(std::string(R"({"objects": [{"name": "W", "behaviours": [{"type": ")") +
                      types[c.widget] + R"("}]}]})",
                  c.active);
    // Clearing after the scene has opened leaves only what the press itself logs.
    log.Clear();
    // Pack and mode are set once the scene is already open, so the widget must read them when
    // pressed and not keep values from its start. Both are static and outlive a case, hence the
    // reset on each pass.
    ApplicationModel::SelectedPack = c.pack;
    ApplicationModel::ViewSolutionMode = true;
    ui::FindPressTarget(Find("W"))->Submit();
    // Submit only leaves a request, which is checked before the next frame carries it out. Cases
    // with a nullptr target must leave none.
    EXPECT_EQ(engine->SceneLoadPending(), c.loaded != nullptr);
    Frames(1);
    if (c.loaded != nullptr) {
      EXPECT_TRUE(WentTo(c.loaded)) << c.loaded;
    }
    // Only the routes out of level1 clear the mode; a press that leads nowhere must leave it on.
    EXPECT_EQ(ApplicationModel::ViewSolutionMode, c.viewSolutionAfter);
  }
}

}  // namespace
