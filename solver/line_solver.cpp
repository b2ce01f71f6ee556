#include "solver/line_solver.h"

#include "solver/line_masks.h"

namespace solver {

namespace {

using detail::LowBits;
using detail::ReverseLine;

// Bits s where `length` consecutive bits starting at s are all set in `open`.
std::uint64_t RunStarts(std::uint64_t open, int length) {
  std::uint64_t starts = open;
  int have = 1;
  while (have * 2 <= length) {
    starts &= starts >> have;
    have *= 2;
  }
  if (have < length) starts &= starts >> (length - have);
  return starts;
}

// Every bit s of `starts` widened to bits s..s+length-1.
std::uint64_t Cover(std::uint64_t starts, int length) {
  std::uint64_t covered = starts;
  int have = 1;
  while (have * 2 <= length) {
    covered |= covered << have;
    have *= 2;
  }
  if (have < length) covered |= covered << (length - have);
  return covered;
}

// Bit i is set when arrive has bit i, or bit i of through and bit i-1 of the result are set:
// each arrival runs upwards along a block of `through`. The carry of an addition does exactly
// that walk for all blocks at once.
std::uint64_t Spread(std::uint64_t arrive, std::uint64_t through) {
  const std::uint64_t lane = through | arrive;
  return (lane & ~(lane + arrive)) | arrive;
}

// Reachability over (position, runs placed). Each run is followed by one empty cell; the line
// gets a virtual empty cell at `length` so the last run has its gap. reach[j] bit i: cells
// 0..i-1 can hold runs 0..j-1 and end on an empty cell (or i == 0). Returns whether the whole
// padded line (bit length + 1 of reach[k]) is reachable.
// When `fits` is given it receives, per run, the starts where the run fits the known cells.
bool Reach(const std::uint8_t* runs, int count, int length, std::uint64_t filled,
           std::uint64_t empty, std::uint64_t* reach, std::uint64_t* fits) {
  const std::uint64_t open = ~empty & LowBits(length);
  const std::uint64_t clear = (~filled & LowBits(length)) | (std::uint64_t{1} << length);
  const std::uint64_t through = clear << 1;
  const std::uint64_t limit = LowBits(length + 2);
  std::uint64_t current = Spread(1, through) & limit;
  reach[0] = current;
  for (int j = 0; j < count; ++j) {
    const int run = runs[j];
    const std::uint64_t fit = RunStarts(open, run);
    if (fits) fits[j] = fit;
    const std::uint64_t starts = current & fit & (clear >> run);
    current = Spread(starts << (run + 1), through) & limit;
    reach[j + 1] = current;
    if (current == 0) return false;
  }
  return (current >> (length + 1)) & 1;
}

}  // namespace

bool LineSolver::Solve(std::span<const std::uint8_t> runs, int length, LineCells& cells) {
  const int count = static_cast<int>(runs.size());
  if (length < 1 || length > kMaxLineLength || count > kMaxRuns) return false;
  for (std::uint8_t run : runs) {
    if (run < 1 || run > length) return false;
  }
  const std::uint64_t line = LowBits(length);
  if ((cells.filled & cells.empty & line) != 0) return false;
  if (!Reach(runs.data(), count, length, cells.filled, cells.empty, forward_.data(),
             fits_.data())) {
    return false;
  }
  for (int j = 0; j < count; ++j) reversed_runs_[j] = runs[count - 1 - j];
  if (!Reach(reversed_runs_.data(), count, length, ReverseLine(cells.filled & line, length),
             ReverseLine(cells.empty & line, length), backward_.data(), nullptr)) {
    return false;
  }
  // suffix_j bit i: cell i is empty (or i == length) and cells i..length-1 can hold runs
  // j..count-1. It is the mirrored reach of the last count-j runs.
  std::uint64_t can_empty = 0;
  std::uint64_t can_fill = 0;
  std::uint64_t next_suffix = 0;
  for (int j = count; j >= 0; --j) {
    const std::uint64_t suffix = ReverseLine(backward_[count - j], length + 1);
    can_empty |= (forward_[j] >> 1) & suffix;
    if (j < count) {
      const int run = runs[j];
      const std::uint64_t starts = forward_[j] & fits_[j] & (next_suffix >> run);
      can_fill |= Cover(starts, run);
    }
    next_suffix = suffix;
  }
  can_empty &= line;
  can_fill &= line;
  if ((can_empty | can_fill) != line) return false;
  cells.filled |= line & ~can_empty;
  cells.empty |= line & ~can_fill;
  return true;
}

bool LineSolver::Solve(std::span<const int> runs, std::span<Cell> line) {
  const int length = static_cast<int>(line.size());
  std::array<std::uint8_t, kMaxRuns> kept{};
  int count = 0;
  for (int run : runs) {
    if (run == 0) continue;
    if (run < 0 || run > length || count == kMaxRuns) return false;
    kept[count++] = static_cast<std::uint8_t>(run);
  }
  if (length == 0) return count == 0;
  if (length > kMaxLineLength) return false;
  LineCells cells;
  for (int i = 0; i < length; ++i) {
    if (line[i] == Cell::Filled) cells.filled |= std::uint64_t{1} << i;
    if (line[i] == Cell::Empty) cells.empty |= std::uint64_t{1} << i;
  }
  if (!Solve(std::span<const std::uint8_t>(kept.data(), count), length, cells)) return false;
  for (int i = 0; i < length; ++i) {
    if ((cells.filled >> i) & 1) line[i] = Cell::Filled;
    if ((cells.empty >> i) & 1) line[i] = Cell::Empty;
  }
  return true;
}

}  // namespace solver
