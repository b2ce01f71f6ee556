#include <benchmark/benchmark.h>

#include <string>

#include "model/application_model.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/services.h"
#include "platform/text_resources.h"
#include "tests/support/allocation_counter.h"

namespace {

using model::ApplicationModel;

constexpr int kLines = 2000;

// 2,000 level lines spread over the sixteen resources, sizes cycling 5, 10, 15, 20, packs 1
// to 7 with their two extra fields, every fourth line with a trailing comma.
platform::MemoryTextResources MakeResources() {
  std::string texts[16];
  const int sides[] = {5, 10, 15, 20};
  for (int i = 0; i < kLines; ++i) {
    const int pack = i % 16;
    const int side = sides[(i / 16) % 4];
    std::string& text = texts[pack];
    text += "gen" + std::to_string(i);
    if (pack >= 1 && pack <= 7) text += ",picture,3";
    for (int k = 0; k < side * side; ++k) text += (k * 7 + i) % 5 < 2 ? ",1" : ",0";
    if (i % 4 == 0) text += ',';
    text += '\n';
  }
  platform::MemoryTextResources resources;
  resources.Set("levels", texts[0]);
  for (int pack = 1; pack <= 15; ++pack) {
    resources.Set("levelpack" + std::to_string(pack), texts[pack]);
  }
  return resources;
}

// Loads all sixteen packs from `resources` once per iteration and reports the level count and
// the heap allocations per level and per whole load.
void LoadRepeatedly(benchmark::State& state, platform::MemoryTextResources& resources) {
  platform::MemoryPreferenceStore prefs;
  platform::MemoryLog log;
  platform::Services& services = platform::GetServices();
  services.texts = &resources;
  services.prefs = &prefs;
  services.log = &log;

  std::size_t allocations = 0;
  std::size_t levels = 0;
  for (auto _ : state) {
    ApplicationModel::Loaded = false;
    const std::uint64_t before = heap::AllocationCount();
    ApplicationModel::LoadLevels();
    allocations += heap::AllocationCount() - before;
    for (int pack = 0; pack < model::kPackCount; ++pack) {
      const auto& p = ApplicationModel::GetPack(static_cast<model::PackType>(pack));
      levels += p.Levels5x5Count + p.Levels10x10Count + p.Levels15x15Count + p.Levels20x20Count;
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["levels"] = static_cast<double>(levels) / iterations;
  state.counters["allocs_per_level"] =
      levels > 0 ? static_cast<double>(allocations) / static_cast<double>(levels) : 0.0;
  // Includes the copy of each resource text the loader hands over.
  state.counters["allocs_per_load"] = static_cast<double>(allocations) / iterations;
  if (!log.Messages().empty()) state.SkipWithError("a level resource was missing");
  services = {};
}

void BM_LoadGeneratedPacks(benchmark::State& state) {
  platform::MemoryTextResources resources = MakeResources();
  // Some solved levels, as on a device in use.
  for (int i = 0; i < kLines; i += 3)
    ApplicationModel::CompletedLevels.insert("gen" + std::to_string(i));
  LoadRepeatedly(state, resources);
  ApplicationModel::CompletedLevels.clear();
}
BENCHMARK(BM_LoadGeneratedPacks)->Unit(benchmark::kMillisecond);

// The shipped resources, read from disk into memory first so only the loading is timed.
void BM_LoadShippedPacks(benchmark::State& state) {
  const platform::FileTextResources files(NONOGRAM_LEVELS_DIR);
  platform::MemoryTextResources resources;
  for (int pack = 0; pack <= 15; ++pack) {
    const std::string name = pack == 0 ? "levels" : "levelpack" + std::to_string(pack);
    if (auto text = files.LoadText(name)) resources.Set(name, std::move(*text));
  }
  LoadRepeatedly(state, resources);
}
BENCHMARK(BM_LoadShippedPacks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
