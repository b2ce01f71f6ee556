// Solver benchmarks. The shipped levels are read from NONOGRAM_LEVELS_DIR when set, otherwise
// from the source tree's data/levels.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "level_file_bench.h"

int main(int argc, char** argv) {
  const char* folder = std::getenv("NONOGRAM_LEVELS_DIR");
  solver::bench::RegisterLevelFileBenchmarks(folder ? folder : NONOGRAM_DEFAULT_LEVELS_DIR);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
