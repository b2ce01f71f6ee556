// One exact line solve on a 20-cell line, over a fixed pool of random clues and partial lines,
// as the propagation sees them.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "solver/line_solver.h"

namespace solver::bench {
namespace {

struct LineInput {
  std::vector<std::uint8_t> runs;
  LineCells cells;
};

std::vector<LineInput> RandomLines(int length, int count) {
  std::mt19937 random(static_cast<unsigned>(length));
  std::vector<LineInput> lines;
  while (static_cast<int>(lines.size()) < count) {
    std::vector<std::uint8_t> picture(length);
    for (auto& cell : picture) cell = random() % 2;
    LineInput input;
    for (int run : ClueOfLine(picture)) input.runs.push_back(static_cast<std::uint8_t>(run));
    for (int i = 0; i < length; ++i) {
      if (random() % 4 != 0) continue;  // a quarter of the cells already known
      (picture[i] ? input.cells.filled : input.cells.empty) |= std::uint64_t{1} << i;
    }
    lines.push_back(input);
  }
  return lines;
}

void BM_LineSolve(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  const std::vector<LineInput> lines = RandomLines(length, 1024);
  LineSolver solver;
  std::size_t next = 0;
  for (auto _ : state) {
    const LineInput& input = lines[next++ & 1023];
    LineCells cells = input.cells;
    benchmark::DoNotOptimize(solver.Solve(input.runs, length, cells));
    benchmark::DoNotOptimize(cells);
  }
}

BENCHMARK(BM_LineSolve)->ArgName("length")->Arg(5)->Arg(10)->Arg(15)->Arg(20);

}  // namespace
}  // namespace solver::bench
