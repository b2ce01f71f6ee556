// Frame cost of the engine core on a busy scene: 2,000 sprites and 200 texts, half of them
// moving or recolouring every frame. Heap allocations are counted with a replaced global
// operator new; a steady frame should make none.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/allocation_counter.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace {

using namespace platform;

// Moves every other sprite and recolours every other text, as tile animations and clue fades
// do on a full board.
class Churn : public Behaviour {
 public:
  std::vector<SceneObject*> sprites;
  std::vector<TextRenderer*> texts;
  void Update() override {
    phase_ += Engine().DeltaTime();
    for (std::size_t i = 0; i < sprites.size(); i += 2) {
      Vec3 p = sprites[i]->LocalPosition();
      p.y += (phase_ > 1.0f ? -0.001f : 0.001f);
      sprites[i]->SetLocalPosition(p);
      sprites[i + 1]->GetSprite()->SetColor({phase_ * 0.5f, 0.5f, 0.5f, 1.0f});
    }
    for (std::size_t i = 0; i < texts.size(); i += 2) {
      texts[i]->SetColor({0.2f, phase_ * 0.5f, 0.2f, 1.0f});
    }
    if (phase_ > 2.0f) phase_ = 0.0f;
  }

 private:
  float phase_ = 0.0f;
};

void BM_Frame2000Sprites200Texts(benchmark::State& state) {
  const std::uint64_t atStart = heap::AllocationCount();
  MemoryLog log;
  Engine engine("/nonexistent", log);
  std::vector<std::shared_ptr<const Sprite>> sprites;
  for (int i = 0; i < 8; ++i) {
    sprites.push_back(MakeSprite(std::make_shared<Picture>(64, 64), {0.5f, 0.5f}, 64.0f));
  }
  SceneObject& board = engine.CreateObject("Board");
  auto churn = std::make_unique<Churn>();
  for (int i = 0; i < 2000; ++i) {
    SceneObject& tile = engine.CreateObject("Tile", &board);
    tile.SetLocalPosition(
        {static_cast<float>(i % 50) * 0.2f, static_cast<float>(i / 50) * 0.2f, 0});
    SpriteRenderer& s = tile.AddSprite();
    s.SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
    s.SetOrder(i % 7);
    if (i % 3 == 0) tile.AddCollider();
    churn->sprites.push_back(&tile);
  }
  for (int i = 0; i < 200; ++i) {
    SceneObject& clue = engine.CreateObject("Clue", &board);
    clue.SetLocalPosition({-1.0f, static_cast<float>(i) * 0.1f, 0});
    TextRenderer& t = clue.AddText();
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", i % 20);
    t.SetText(digits);
    t.SetOrder(8);
    churn->texts.push_back(&t);
  }
  board.AddBehaviour(std::move(churn));
  InputSnapshot input;
  input.pointerHeld = true;
  input.pointerPosition = {540, 960};
  for (int i = 0; i < 3; ++i) engine.RunFrame(input);  // warm-up: lists reach their size

  HitBuffer hits;
  std::uint64_t before = heap::AllocationCount();
  for (auto _ : state) {
    engine.RunFrame(input);
    benchmark::DoNotOptimize(engine.OverlapPoint({1.0f, 1.0f}, hits));
    benchmark::DoNotOptimize(engine.Frame().commands.data());
  }
  std::uint64_t allocations = heap::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  // Shows the counter is live: building the scene allocates plenty.
  state.counters["setup_allocs"] = static_cast<double>(before - atStart);
  state.counters["draw_commands"] = static_cast<double>(engine.Frame().commands.size());
}
BENCHMARK(BM_Frame2000Sprites200Texts)->Unit(benchmark::kMicrosecond);

// Building a 20 x 20 board: 400 instances of a tile template with two children and a
// behaviour, as the play screen does when it is created.
class TileStub : public Behaviour {};

void BM_Instantiate400Tiles(benchmark::State& state) {
  std::string root = std::filesystem::temp_directory_path() /
                     ("platform_bench_templates_" + std::to_string(getpid()));
  std::filesystem::create_directories(root + "/templates");
  {
    std::ofstream out(root + "/templates/Tile.json");
    out << R"({"name": "Tile", "tag": "Tile", "collider": {"size": [1, 1]},
      "behaviours": [{"type": "TileStub", "fields": {"Scale": 0.8}}],
      "children": [{"name": "Fill", "sprite": {"order": 3}, "scale": 0.8},
                   {"name": "X", "sprite": {"order": 4}, "active": false}]})";
  }
  MemoryLog log;
  Engine engine(root, log);
  engine.Behaviours().Register<TileStub>("TileStub");
  for (auto _ : state) {
    SceneObject& board = engine.CreateObject("Board");
    for (int i = 0; i < 400; ++i) {
      SceneObject* tile = engine.Instantiate("Tile", &board);
      tile->SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    }
    engine.Destroy(&board);
    engine.RunFrame({});  // removes the board before the next round
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_Instantiate400Tiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
