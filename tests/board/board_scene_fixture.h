#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "board/grid.h"
#include "board/level_opening.h"
#include "board/register_board_behaviours.h"
#include "screen_fixture.h"

namespace board_test {

// The real play scene from the shipped data, on the fixture levels, driven headless.
class BoardScene : public screen_test::ScreenFixture {
 protected:
  void SetUp() override {
    std::ifstream file(std::string(NONOGRAM_BOARD_FIXTURES) + "/levels/levels.txt");
    std::stringstream text;
    text << file.rdbuf();
    texts.Set("levels", text.str());
    ScreenFixture::SetUp();
  }

  void Register(platform::BehaviourRegistry& registry) override {
    board::RegisterBoardBehaviours(registry);
  }

  // Stores the settings, opens the level as the level select screen would, runs one frame.
  void Open(const std::string& id, const std::map<std::string, int>& settings = {}) {
    for (const auto& [key, value] : settings) prefs.SetInt(key, value);
    std::string error;
    ASSERT_TRUE(board::OpenLevelById(id, &error)) << error;
    ASSERT_TRUE(engine->StartScene("level1")) << "level1 did not load";
    backend->RunFrames(1);
  }

  board::Grid& Board() {
    platform::SceneObject* o = engine->Find("Grid");
    EXPECT_NE(o, nullptr);
    return *o->GetBehaviour<board::Grid>();
  }

  platform::Vec2 CellCentre(int c, int r) {
    const platform::SceneObject& o = Board().TileAt(c, r)->Object();
    const platform::Vec3 p = o.Position();
    const platform::Vec3 s = o.WorldScale();
    return {p.x + s.x / 2, p.y - s.y / 2};
  }
  void PressCell(int c, int r) { backend->Press(ToScreen(CellCentre(c, r))); }
  void MoveCell(int c, int r) { backend->Move(ToScreen(CellCentre(c, r))); }
  void MoveWorld(platform::Vec2 world) { backend->Move(ToScreen(world)); }
  // Press on the first cell, a held frame on every cell of the straight run, release.
  void Drag(int c1, int r1, int c2, int r2) {
    PressCell(c1, r1);
    const int dc = (c2 > c1) - (c2 < c1), dr = (r2 > r1) - (r2 < r1);
    for (int c = c1, r = r1;; c += dc, r += dr) {
      MoveCell(c, r);
      if (c == c2 && r == r2) break;
    }
    backend->Release();
  }
  void Tap(int c, int r) { Drag(c, r, c, r); }
  void CtrlZ() { backend->PressKey(platform::Key::Z, true); }

  // Rows from the top: '#' filled, 'x' crossed, '.' empty.
  std::string Cells() {
    board::Grid& g = Board();
    std::string s;
    for (int r = 0; r < g.H(); ++r) {
      if (r > 0) s += '/';
      for (int c = 0; c < g.W(); ++c) {
        const model::TileState t = g.TileAt(c, r)->State;
        s += t == model::TileState::Filled ? '#' : t == model::TileState::Crossed ? 'x' : '.';
      }
    }
    return s;
  }
};

}  // namespace board_test
