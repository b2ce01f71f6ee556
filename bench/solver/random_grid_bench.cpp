// The full check (line logic plus uniqueness proof) on seeded random grids. Each benchmark
// reports the median, 90th percentile and worst time per puzzle over a fixed set of grids, and
// how the verdicts split, since random grids are mostly not unique.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "solver/check.h"
#include "timing_stats.h"

namespace solver::bench {
namespace {

// The seed mixes size and fill, so size 20 with fill 60 seeds with 20060: each pair gets its own
// grids, and every run times the same ones.
std::vector<Puzzle> RandomPuzzles(int size, int fill_percent, int count) {
  std::mt19937 random(static_cast<unsigned>(size * 1000 + fill_percent));
  std::vector<Puzzle> puzzles;
  for (int i = 0; i < count; ++i) {
    Bitmap picture(size, size);
    // The remainder lies in 0 to 99, so a fill of 60 fills the cell for 0 to 59, close to 60 cells
    // in 100.
    for (auto& cell : picture.cells) cell = static_cast<int>(random() % 100) < fill_percent;
    puzzles.push_back(PuzzleFromBitmap(picture));
  }
  return puzzles;
}

void BM_FullCheckRandom(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int fill = static_cast<int>(state.range(1));
  const std::vector<Puzzle> puzzles = RandomPuzzles(size, fill, 1000);
  TimingStats stats(puzzles.size());
  int verdicts[5] = {};
  int line_solvable = 0;
  // An untimed pass counts the verdicts once per puzzle, so the counts do not grow with the number
  // of iterations. The verdict's numeric value is the index and must stay below 5.
  for (const Puzzle& puzzle : puzzles) {
    const CheckResult result = CheckPuzzle(puzzle);
    ++verdicts[static_cast<int>(result.verdict)];
    line_solvable += result.difficulty.line_solvable;
  }
  // One iteration checks all 1000 puzzles, so the benchmark's own time is for the whole set. The
  // clock around each call supplies the per-puzzle times.
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      const CheckResult result = CheckPuzzle(puzzles[i]);
      const auto stop = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(result.verdict);
      stats.Record(i, std::chrono::duration<double>(stop - start).count());
    }
  }
  state.counters["median_us"] = stats.Median() * 1e6;
  // Seconds become microseconds. With 1000 puzzles the 0.9 percentile picks index 899 of the
  // sorted best times.
  state.counters["p90_us"] = stats.Percentile(0.9) * 1e6;
  state.counters["worst_us"] = stats.Worst() * 1e6;
  state.counters["unique"] = verdicts[static_cast<int>(Verdict::Unique)];
  state.counters["multiple"] = verdicts[static_cast<int>(Verdict::Multiple)];
  state.counters["undecided"] = verdicts[static_cast<int>(Verdict::Undecided)];
  state.counters["line_solvable"] = line_solvable;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}

BENCHMARK(BM_FullCheckRandom)
    ->ArgNames({"size", "fill"})
    ->Args({5, 50})
    ->Args({10, 50})
    ->Args({15, 50})
    ->Args({20, 50})
    ->Args({20, 60})
    ->Args({5, 60})
    ->Args({10, 60})
    ->Args({15, 60})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace solver::bench
