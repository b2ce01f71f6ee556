/*
 * Checks the JSON descriptions of single objects and of a whole scene, and the lookup of a board
 * among the scene's behaviours. The fixture starts a small fixed scene on a 1000 x 1000 screen for
 * each test, so the expected pixels follow by hand from world positions. Dump parses one object's
 * description for field checks; the first test compares the raw text instead and so also pins key
 * order and number form.
 */
#include "automation/object_description.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "automation/board_cells.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text/font_library.h"

namespace automation {
namespace {

// 1000 x 1000 pixels showing 10 x 10 world units: 100 pixels a unit, the origin at (500, 500).
constexpr const char* kScene = R"({
  "camera": {"size": 5},
  "objects": [
    {"name": "Panel", "tag": "PanelTag", "position": [1, 2], "scale": [1, 1],
     "mesh": {"size": [2, 1], "color": [1, 0, 0, 1], "order": 3},
     "collider": {"size": [2, 1], "offset": [0.5, 0], "enabled": false},
     "children": [
       {"name": "Hidden", "active": false, "sprite": {"color": [0, 0, 1, 0.5], "order": 7}},
       {"name": "Label", "position": [0, -1],
        "text": {"text": "Hi", "font": "DejaVuSans", "size": 0.5, "align": "left",
                 "color": [0, 1, 0, 1], "order": 4}}
     ]},
    {"name": "Plain", "position": [-1, -1]}
  ]
})";

class Inspection : public testing::Test {
 protected:
  void SetUp() override {
    engine_.MainCamera().SetScreenSize(1000, 1000);
    fonts_.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
    platform::SceneParseResult parsed = platform::ParseScene(kScene, "test scene");
    ASSERT_TRUE(parsed.scene) << parsed.error;
    ASSERT_TRUE(engine_.StartScene(*parsed.scene, "Inspected"));
  }

  nlohmann::json Dump(const char* path) {
    const platform::SceneObject* o = engine_.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return nlohmann::json::parse(DescribeObject(*o, engine_.MainCamera(), &fonts_));
  }

  // log_ comes before engine_ because members are built in this order and the engine is given the
  // log.
  platform::MemoryLog log_;
  platform::Engine engine_{NONOGRAM_DATA_DIR, log_};
  platform::text::FontLibrary fonts_;
};

TEST_F(Inspection, DescribesAKnownObjectOnOneLine) {
  const platform::SceneObject* panel = engine_.Find("Panel");
  ASSERT_NE(panel, nullptr);
  // Panel at (1, 2) is pixel (600, 700); the collider's offset of 0.5 moves the screen point to x
  // = 650, while the bounds are the 2 x 1 mesh around the panel itself. The enabled flag is the
  // collider's, and inactive children are listed too.
  EXPECT_EQ(DescribeObject(*panel, engine_.MainCamera(), &fonts_),
            R"({"path":"Panel","active":true,"tag":"PanelTag","position":[1.0,2.0,0.0],)"
            R"("scale":[1.0,1.0,1.0],"enabled":false,"screen":[650.0,700.0],)"
            R"("bounds":[500.0,650.0,700.0,750.0],"order":3,"children":["Hidden","Label"]})");
}

TEST_F(Inspection, InactiveObjectsDrawNothingAndObjectsWithoutPartsUseTheirPosition) {
  const nlohmann::json hidden = Dump("Panel/Hidden");
  EXPECT_EQ(hidden["active"], false);
  EXPECT_EQ(hidden["draws"], false);
  EXPECT_EQ(hidden["color"], nlohmann::json::parse("[0.0,0.0,1.0,0.5]"));
  EXPECT_FALSE(hidden.contains("bounds"));
  EXPECT_EQ(hidden["order"], 7);

  const nlohmann::json plain = Dump("Plain");
  EXPECT_EQ(plain["screen"], nlohmann::json::parse("[400.0,400.0]"));
  EXPECT_FALSE(plain.contains("bounds"));
  EXPECT_FALSE(plain.contains("order"));
  EXPECT_FALSE(plain.contains("enabled"));
}

TEST_F(Inspection, ATextsBoundsStartAtItsAnchorAndCentreOnItVertically) {
  const nlohmann::json label = Dump("Panel/Label");
  EXPECT_EQ(label["text"], "Hi");
  EXPECT_EQ(label["textColor"], nlohmann::json::parse("[0.0,1.0,0.0,1.0]"));
  ASSERT_TRUE(label.contains("bounds"));
  const auto& b = label["bounds"];
  // Anchor (1, 1) in the world is pixel (600, 600); the text is 0.5 units (50 px) a line.
  EXPECT_DOUBLE_EQ(b[0].get<double>(), 600.0);
  // The exact extent of the glyphs depends on the font, so apart from the left edge the checks
  // allow some slack.
  EXPECT_GT(b[2].get<double>(), 620.0);
  EXPECT_NEAR((b[1].get<double>() + b[3].get<double>()) / 2, 600.0, 1.0);
  EXPECT_NEAR(b[3].get<double>() - b[1].get<double>(), 50.0, 15.0);
}

TEST_F(Inspection, TheSceneListsActiveObjectsThatShowOrCatchSomething) {
  const nlohmann::json scene = nlohmann::json::parse(DescribeScene(engine_, &fonts_));
  EXPECT_EQ(scene["scene"], "Inspected");
  std::vector<std::string> paths;
  for (const auto& o : scene["objects"]) paths.push_back(o["path"]);
  // Hidden is left out as inactive, and Plain because it has no part to show or press; Panel stays
  // for its mesh, though its collider is disabled.
  EXPECT_EQ(paths, (std::vector<std::string>{"Panel", "Panel/Label"}));
}

TEST_F(Inspection, ABoardIsFoundByWhatItOffersNotByItsType) {
  // The lookup has to succeed through the second base class, as this type is local to the test.
  struct Cells : platform::Behaviour, BoardCells {
    int CellColumns() const override { return 2; }
    int CellRows() const override { return 1; }
    std::optional<platform::Vec2> CellWorldCentre(int c, int r) const override {
      if (c < 0 || c >= 2 || r != 0) return std::nullopt;
      return platform::Vec2{static_cast<float>(c), 0.0f};
    }
  };
  EXPECT_EQ(FindBoardCells(engine_), nullptr);
  engine_.Find("Plain")->AddBehaviour(std::make_unique<Cells>());
  const BoardCells* cells = FindBoardCells(engine_);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->CellColumns(), 2);
  // Values are rounded to three decimals, and one that rounds to negative zero is written as 0.0.
  EXPECT_EQ(ScreenPointJson({12.3456f, -0.0001f}), "[12.346,0.0]");
}

}  // namespace
}  // namespace automation
