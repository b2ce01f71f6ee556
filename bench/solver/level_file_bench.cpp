/*
 * Times the full check of every level read from a folder, with one benchmark per board size.
 * Levels are read and grouped at registration, so file access stays out of the timings. Each group
 * is then moved into storage shared with its benchmark's lambda, which checks it once untimed to
 * count verdicts and then repeatedly, recording a time per puzzle.
 */
#include "level_file_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "level_lines.h"
#include "solver/check.h"
#include "timing_stats.h"

namespace solver::bench {

namespace {

void CheckLevels(benchmark::State& state, const std::vector<Puzzle>& puzzles) {
  TimingStats stats(puzzles.size());
  int not_unique = 0;
  int not_line_solvable = 0;
  for (const Puzzle& puzzle : puzzles) {
    const CheckResult result = CheckPuzzle(puzzle);
    // Adds 1 when the comparison is true; counting in this untimed pass keeps the totals
    // independent of the number of iterations.
    not_unique += result.verdict != Verdict::Unique;
    not_line_solvable += !result.difficulty.line_solvable;
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const CheckResult result = CheckPuzzle(puzzles[i]);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(result.verdict);
      stats.Record(i, std::chrono::duration<double>(stop - start).count());
    }
  }
  state.counters["levels"] = static_cast<double>(puzzles.size());
  state.counters["median_us"] = stats.Median() * 1e6;
  state.counters["worst_us"] = stats.Worst() * 1e6;
  state.counters["not_unique"] = not_unique;
  state.counters["not_line_solvable"] = not_line_solvable;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}

}  // namespace

void RegisterLevelFileBenchmarks(const std::filesystem::path& folder) {
  std::map<int, std::vector<Puzzle>> by_size;
  for (LevelPuzzle& level : ReadLevelFolder(folder)) {
    by_size[level.size].push_back(std::move(level.puzzle));
  }
  if (by_size.empty()) {
    const std::string where = folder.string();
    // where is captured by copy because the lambda runs after this function has returned.
    benchmark::RegisterBenchmark("BM_FullCheckLevels/none", [where](benchmark::State& state) {
      state.SkipWithError(("no level files in " + where).c_str());
      for (auto _ : state) {
      }
    });
    return;
  }
  for (auto& [size, puzzles] : by_size) {
    // by_size is gone when the benchmark runs, so the lambda shares ownership of the puzzles.
    auto shared = std::make_shared<std::vector<Puzzle>>(std::move(puzzles));
    benchmark::RegisterBenchmark(("BM_FullCheckLevels/size:" + std::to_string(size)).c_str(),
                                 [shared](benchmark::State& state) { CheckLevels(state, *shared); })
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace solver::bench
