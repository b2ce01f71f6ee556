#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "board/grid.h"
#include "board/level_opening.h"
#include "board/register_board_behaviours.h"
#include "model/application_model.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/text_resources.h"

namespace board_test {

// The real play scene from the shipped data, on the fixture levels, driven headless.
class BoardScene : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(std::string(NONOGRAM_BOARD_FIXTURES) + "/levels/levels.txt");
    std::stringstream text;
    text << file.rdbuf();
    texts.Set("levels", text.str());
    engine = std::make_unique<platform::Engine>(NONOGRAM_DATA_DIR, log);
    engine->Resources().SetTextResources(&texts);
    platform::GetServices() = {&prefs, &texts, &log, &engine->GetDevice(), engine.get()};
    model::ApplicationModel::ClearAllData();
    model::ApplicationModel::ViewSolutionMode = false;
    model::ApplicationModel::LevelID.clear();
    model::ApplicationModel::LoadedLevelData = nullptr;
    model::ApplicationModel::Data.reset();
    board::RegisterBoardBehaviours(engine->Behaviours());
    backend = std::make_unique<platform::headless::HeadlessBackend>(*engine, nullptr);
    backend->SetScreenSize(1080, 1920);
    // Quiet and predictable unless a test says otherwise.
    prefs.SetInt("SoundsOn", 0);
  }

  void TearDown() override {
    backend.reset();
    engine.reset();
    platform::GetServices() = {};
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

  platform::Vec2 ToScreen(platform::Vec2 world) {
    const platform::Vec3 s = engine->MainCamera().WorldToScreen({world.x, world.y, 0.0f});
    return {s.x, s.y};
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
  void TapObject(const std::string& name) {
    const platform::Vec3 at = engine->Find(name)->GetCollider()->WorldBounds().center;
    const platform::Vec2 screen = ToScreen(at.XY());
    backend->Press(screen);
    backend->Move(screen);
    backend->Release();
  }
  void CtrlZ() { backend->PressKey(platform::Key::Z, true); }
  void Escape() { backend->PressKey(platform::Key::Escape); }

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

  bool AskedFor(const std::string& scene) const {
    for (const std::string& m : log.Messages()) {
      if (m.find("cannot load scene \"" + scene + "\"") != std::string::npos) return true;
    }
    return false;
  }

  platform::MemoryLog log;
  platform::MemoryPreferenceStore prefs;
  platform::MemoryTextResources texts;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::headless::HeadlessBackend> backend;
};

}  // namespace board_test
