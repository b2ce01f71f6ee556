// The line solver runs millions of times per search: it must never touch the heap. Counts
// every allocation of this test binary through a replaced global operator new.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/line_solver.h"
#include "tests/support/allocation_counter.h"

namespace solver {
namespace {

TEST(LineSolverAllocationTest, SolvesWithoutAllocating) {
  LineSolver solver;
  const std::vector<std::uint8_t> runs = {3, 1, 4, 1, 5};
  const std::vector<int> int_runs = {3, 1, 4, 1, 5};
  std::vector<Cell> line(20, Cell::Unknown);
  line[2] = Cell::Filled;
  const std::uint64_t before = heap::AllocationCount();
  for (int i = 0; i < 100; ++i) {
    LineCells cells{std::uint64_t{1} << 2, std::uint64_t{1} << 19};
    ASSERT_TRUE(solver.Solve(runs, 20, cells));
    std::vector<Cell>& same = line;
    ASSERT_TRUE(solver.Solve(int_runs, same));
  }
  EXPECT_EQ(heap::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace solver
