// A 20x20 board with a stroke held on it: time per frame (update and render list) and heap
// allocations per frame, for frames that change no tile and for frames that change one; and
// the time to open the board's scene, as each level opening does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "board/grid.h"
#include "board/level_opening.h"
#include "board/register_board_behaviours.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/text_resources.h"
#include "tests/support/allocation_counter.h"

namespace {

class BoardRun {
 public:
  explicit BoardRun(bool alwaysInvert) {
    std::ifstream file(std::string(NONOGRAM_BOARD_FIXTURES) + "/levels/levels.txt");
    std::stringstream text;
    text << file.rdbuf();
    texts_.Set("levels", text.str());
    engine_ = std::make_unique<platform::Engine>(NONOGRAM_DATA_DIR, log_);
    engine_->Resources().SetTextResources(&texts_);
    platform::GetServices() = {&prefs_, &texts_, &log_, &engine_->GetDevice(), engine_.get()};
    model::ApplicationModel::ClearAllData();
    prefs_.SetInt("SoundsOn", 0);
    prefs_.SetInt("EasySlide", 0);
    prefs_.SetInt("AlwaysInvert", alwaysInvert ? 1 : 0);
    board::RegisterBoardBehaviours(engine_->Behaviours());
    board::OpenLevelById("b20");
    engine_->StartScene("level1");
    backend_ = std::make_unique<platform::headless::HeadlessBackend>(*engine_, nullptr);
    backend_->SetScreenSize(1080, 1920);
    backend_->RunFrames(2);
    grid_ = engine_->Find("Grid")->GetBehaviour<board::Grid>();
  }
  ~BoardRun() { platform::GetServices() = {}; }

  platform::Vec2 CellScreen(int c, int r) const {
    const platform::SceneObject& o = grid_->TileAt(c, r)->Object();
    const platform::Vec3 p = o.Position(), s = o.WorldScale();
    const platform::Vec3 screen =
        engine_->MainCamera().WorldToScreen({p.x + s.x / 2, p.y - s.y / 2, 0.0f});
    return {screen.x, screen.y};
  }

  platform::headless::HeadlessBackend& Backend() { return *backend_; }
  platform::Engine& Engine() { return *engine_; }
  board::Grid& Board() { return *grid_; }

 private:
  platform::MemoryLog log_;
  platform::MemoryPreferenceStore prefs_;
  platform::MemoryTextResources texts_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::headless::HeadlessBackend> backend_;
  board::Grid* grid_ = nullptr;
};

// The pointer held still on a tile of a stroke already under way: nothing changes.
void BM_SteadyStrokeFrame(benchmark::State& state) {
  BoardRun run(false);
  run.Backend().Press(run.CellScreen(0, 10));
  run.Backend().Move(run.CellScreen(1, 10));
  run.Backend().RunFrames(120);  // let animations and the highlight fade settle
  const std::uint64_t before = heap::AllocationCount();
  std::size_t frames = 0;
  for (auto _ : state) {
    run.Backend().RunFrames(1);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(heap::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyStrokeFrame);

// The stroke moves to the next cell of the row every frame; with AlwaysInvert each visit
// toggles, so every frame changes one tile (a move, a thumbnail pixel, clue judging).
void BM_MovingStrokeFrame(benchmark::State& state) {
  BoardRun run(true);
  platform::Vec2 cells[20];
  for (int c = 0; c < 20; ++c) cells[c] = run.CellScreen(c, 10);
  run.Backend().Press(cells[0]);
  int c = 0, step = 1;
  const std::uint64_t before = heap::AllocationCount();
  std::size_t frames = 0;
  for (auto _ : state) {
    run.Backend().Move(cells[c]);
    c += step;
    if (c == 19 || c == 0) step = -step;
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(heap::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["moves"] = run.Board().MoveCount();
}
BENCHMARK(BM_MovingStrokeFrame);

// The steady frame again, with the headless software rasteriser drawing the whole 1080x1920
// screen after it (texts left out): the cost of a frame on a backend without a GPU.
void BM_SteadyFrameWithSoftwareDrawing(benchmark::State& state) {
  BoardRun run(false);
  run.Backend().Press(run.CellScreen(0, 10));
  run.Backend().Move(run.CellScreen(1, 10));
  run.Backend().RunFrames(120);
  run.Backend().RenderScreen();
  const std::uint64_t before = heap::AllocationCount();
  std::size_t frames = 0;
  for (auto _ : state) {
    run.Backend().RunFrames(1);
    benchmark::DoNotOptimize(run.Backend().RenderScreen().Pixels().data());
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(heap::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameWithSoftwareDrawing)->Unit(benchmark::kMillisecond);

// The play scene started again on the same 20x20 level: four hundred tiles instantiated
// from their template, the lines, clues and number sprites, and the old board torn down.
void BM_OpenBoard(benchmark::State& state) {
  BoardRun run(false);
  const std::uint64_t before = heap::AllocationCount();
  std::size_t opens = 0;
  for (auto _ : state) {
    run.Engine().StartScene("level1");
    ++opens;
  }
  state.counters["allocs/open"] =
      static_cast<double>(heap::AllocationCount() - before) / static_cast<double>(opens);
}
BENCHMARK(BM_OpenBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
