/*
 * Checks the line solver against an independent reference and against hand-written lines. The
 * random test derives a clue from a picture, reveals some cells and gives the same input to the
 * solver and to BruteForce, which must agree on solvability and on every cell. The other tests
 * cover very long lines, a table of named cases and the mask form's refusals. The vector form of
 * Solve writes its answer into the line it is given.
 */
#include "solver/line_solver.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace solver {
namespace {

// Line text: '#' filled, '.' empty, '?' unknown.
std::vector<Cell> ParseLine(const std::string& text) {
  std::vector<Cell> line;
  for (char c : text)
    line.push_back(c == '#' ? Cell::Filled : c == '.' ? Cell::Empty : Cell::Unknown);
  return line;
}

std::string Format(const std::vector<Cell>& line) {
  std::string text;
  for (Cell c : line) text += c == Cell::Filled ? '#' : c == Cell::Empty ? '.' : '?';
  return text;
}

// Reference: walks every placement of the runs, keeps those that agree with the known cells and
// intersects them. Exponential, so only for short lines.
class BruteForce {
 public:
  BruteForce(const std::vector<int>& runs, const std::vector<Cell>& known)
      : runs_(runs), known_(known), placement_(known.size(), Cell::Empty) {}

  std::optional<std::vector<Cell>> Solve() {
    Place(0, 0);
    return found_ ? std::optional(intersection_) : std::nullopt;
  }

 private:
  // Recursion over the runs: cells before `from` are settled, and this call tries each start for
  // run number `run`. Each level rewrites the cells from `from` on, so nothing has to be undone on
  // return. With runs {1, 1} on 3 cells, the first run at 0 hands on `from` = 2, where the second
  // fits and "#.#" is recorded; starts 1 and 2 leave the second run no room.
  void Place(std::size_t run, std::size_t from) {
    const std::size_t n = known_.size();
    if (run == runs_.size()) {
      // The tail may still hold a run from an earlier placement, so it is cleared before
      // recording.
      for (std::size_t i = from; i < n; ++i) placement_[i] = Cell::Empty;
      Record();
      return;
    }
    const std::size_t length = static_cast<std::size_t>(runs_[run]);
    for (std::size_t start = from; start + length <= n; ++start) {
      for (std::size_t i = from; i < start; ++i) placement_[i] = Cell::Empty;
      for (std::size_t i = start; i < start + length; ++i) placement_[i] = Cell::Filled;
      std::size_t next = start + length;
      if (next < n) placement_[next] = Cell::Empty;
      // Skips the gap cell after the run. A run that ends at the line's end has no gap, so `from`
      // is held at n.
      Place(run + 1, next + 1 > n ? n : next + 1);
    }
  }

  // Drops a placement that contradicts a known cell. The first survivor is copied whole, and later
  // ones can only turn cells to unknown: for {4} on five open cells, "####." and ".####" leave
  // "?###?".
  void Record() {
    for (std::size_t i = 0; i < known_.size(); ++i) {
      if (known_[i] != Cell::Unknown && known_[i] != placement_[i]) return;
    }
    if (!found_) {
      intersection_ = placement_;
      found_ = true;
      return;
    }
    for (std::size_t i = 0; i < known_.size(); ++i) {
      // placement_ never holds Unknown, so a cell once undecided differs from each later placement
      // and stays undecided.
      if (intersection_[i] != placement_[i]) intersection_[i] = Cell::Unknown;
    }
  }

  std::vector<int> runs_;
  std::vector<Cell> known_;
  std::vector<Cell> placement_;
  std::vector<Cell> intersection_;
  bool found_ = false;
};

TEST(LineSolverTest, AgreesWithBruteForceOnRandomShortLines) {
  std::mt19937 random(20261222);
  LineSolver solver;
  int contradictions = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    const int length = 1 + static_cast<int>(random() % 12);
    std::vector<std::uint8_t> picture(length);
    const int density = static_cast<int>(random() % 100);
    for (auto& cell : picture) cell = static_cast<int>(random() % 100) < density;
    std::vector<int> runs = ClueOfLine(picture);
    if (random() % 8 == 0 && !runs.empty())
      runs[random() % runs.size()] += 1;  // often unsatisfiable
    std::vector<Cell> known(length, Cell::Unknown);
    const int reveal = static_cast<int>(random() % 100);
    for (int i = 0; i < length; ++i) {
      const int roll = static_cast<int>(random() % 100);
      // A cell is revealed truthfully when the roll is below `reveal`. The noise line comes second
      // so that it can overwrite a true cell with a wrong one and cause a contradiction.
      if (roll < reveal) known[i] = picture[i] ? Cell::Filled : Cell::Empty;
      if (roll < 3) known[i] = random() % 2 ? Cell::Filled : Cell::Empty;  // noise
    }
    const auto expected = BruteForce(runs, known).Solve();
    std::vector<Cell> line = known;
    const bool solved = solver.Solve(runs, line);
    ASSERT_EQ(solved, expected.has_value()) << "trial " << trial << " line " << Format(known);
    if (solved) {
      ASSERT_EQ(Format(line), Format(*expected)) << "trial " << trial << " from " << Format(known);
    } else {
      ++contradictions;
      EXPECT_EQ(Format(line), Format(known)) << "a contradiction leaves the line as it was";
    }
  }
  // The generator must exercise both outcomes, or the comparison proves little.
  EXPECT_GT(contradictions, 500);
}

TEST(LineSolverTest, LongestLinesWork) {
  // Full-length lines exercise the top bits of the masks, where carries could be lost.
  LineSolver solver;
  std::vector<Cell> line(kMaxLineLength, Cell::Unknown);
  ASSERT_TRUE(solver.Solve(std::vector<int>{kMaxLineLength}, line));
  EXPECT_EQ(Format(line), std::string(kMaxLineLength, '#'));

  // k single-cell runs need k cells and k - 1 gaps. With k half of an even maximum, that is
  // exactly the maximum less one, so only one placement exists.
  std::vector<int> alternating(kMaxLineLength / 2, 1);
  std::vector<Cell> odd(kMaxLineLength - 1, Cell::Unknown);
  ASSERT_TRUE(solver.Solve(alternating, odd));
  std::string expected;
  for (int i = 0; i < kMaxLineLength - 1; ++i) expected += i % 2 == 0 ? '#' : '.';
  EXPECT_EQ(Format(odd), expected);

  // The expected positions hold for a 62-cell line and must change with kMaxLineLength. The runs
  // need 40 + 1 + 10 = 51 cells, which leaves 11 spare: the first run starts at 0 to 11, so it
  // covers cells 11 to 39 in any placement, 29 cells, and none of the first 11 is certain.
  std::vector<Cell> open(kMaxLineLength, Cell::Unknown);
  ASSERT_TRUE(solver.Solve(std::vector<int>{40, 10}, open));
  EXPECT_EQ(Format(open).substr(0, 11), "???????????");
  EXPECT_EQ(Format(open).substr(11, 29), std::string(29, '#'));
}

struct LineCase {
  const char* name;
  std::vector<int> runs;
  std::string known;
  std::optional<std::string> expected;  // nullopt: contradiction
};

class LineSolverCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSolverCases, Solves) {
  const LineCase& c = GetParam();
  std::vector<Cell> line = ParseLine(c.known);
  LineSolver solver;
  const bool solved = solver.Solve(c.runs, line);
  ASSERT_EQ(solved, c.expected.has_value());
  if (solved) {
    EXPECT_EQ(Format(line), *c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineSolverCases,
    ::testing::Values(LineCase{"EmptyClueClearsLine", {}, "?????", "....."},
                      LineCase{"ZeroClueMeansEmpty", {0}, "???", "..."},
                      LineCase{"FullRun", {5}, "?????", "#####"},
                      LineCase{"OverlapOfLongRun", {4}, "?????", "?###?"},
                      LineCase{"ExactFitWithGaps", {1, 1, 1}, "?????", "#.#.#"},
                      LineCase{"NothingKnown", {1}, "???", "???"},
                      LineCase{"KnownCellAnchorsRun", {2}, "#???", "##.."},
                      LineCase{"FilledCellInEmptyClue", {}, "?#?", std::nullopt},
                      LineCase{"RunTooLong", {6}, "?????", std::nullopt},
                      LineCase{"RunsDoNotFitWithGaps", {2, 2}, "????", std::nullopt},
                      LineCase{"EmptyCellSplitsRun", {3}, "?.???", "..###"},
                      LineCase{"BlockedEverywhere", {2}, "?.?.?", std::nullopt},
                      LineCase{"TooManyFilled", {1, 1}, "###", std::nullopt},
                      LineCase{"NegativeRunIsContradiction", {-1}, "???", std::nullopt},
                      LineCase{"CompleteAndRight", {2, 1}, "##.#", "##.#"},
                      LineCase{"CompleteAndWrong", {2, 1}, "#.##", std::nullopt},
                      LineCase{"ZeroLengthLine", {}, "", ""},
                      LineCase{"ZeroLengthLineWithRun", {1}, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineSolverTest, MaskFormRejectsConflictingInput) {
  LineSolver solver;
  const std::vector<std::uint8_t> runs{1};
  // The same cell is set in both masks, which no line can satisfy. The call must fail and leave
  // the masks as they were.
  LineCells both{0b1, 0b1};
  EXPECT_FALSE(solver.Solve(runs, 3, both));
  EXPECT_EQ(both, (LineCells{0b1, 0b1}));
  LineCells fine{};
  EXPECT_FALSE(solver.Solve(runs, 0, fine));
  EXPECT_FALSE(solver.Solve(runs, kMaxLineLength + 1, fine));
}

}  // namespace
}  // namespace solver
