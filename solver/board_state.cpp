/*
 * Packs clues and spreads line deductions over a board until nothing more follows. Each cell is
 * held in its row and in its column, so a cell decided in one line is written into the crossing
 * line, which is then queued. Run solves the lines in current_ while next_ collects those to look
 * at again, and the flags in queued_ keep a line from waiting twice.
 */
#include "solver/board_state.h"

#include <algorithm>
#include <bit>

namespace solver::detail {

PackedClues::PackedClues(const Puzzle& puzzle) : width_(puzzle.width), height_(puzzle.height) {
  // Line i owns the runs from offsets_[i] up to offsets_[i + 1], so the leading 0 is needed and a
  // blank clue gives an empty span.
  offsets_.push_back(0);
  auto pack = [&](const Clue& clue, int length) {
    int count = 0;
    // Starts at -1 because the last run needs no gap after it: runs 3 and 4 give -1 + 4 + 5 = 8
    // cells.
    int needed = -1;
    for (int run : clue) {
      if (run == 0) continue;
      if (run < 0 || run > length) {
        impossible_ = true;
        continue;
      }
      runs_.push_back(static_cast<std::uint8_t>(run));
      needed += run + 1;
      ++count;
    }
    if (needed > length) impossible_ = true;
    offsets_.push_back(runs_.size());
  };
  for (const Clue& clue : puzzle.rows) pack(clue, width_);
  for (const Clue& clue : puzzle.columns) pack(clue, height_);
}

Propagator::Propagator(const PackedClues& clues)
    : clues_(clues), queued_(static_cast<std::size_t>(clues.LineCount()), 0) {
  current_.reserve(clues.LineCount());
  next_.reserve(clues.LineCount());
}

void Propagator::Queue(int line) {
  if (queued_[line]) return;
  queued_[line] = 1;
  next_.push_back(line);
}

void Propagator::ClearQueue() {
  for (int line : current_) queued_[line] = 0;
  for (int line : next_) queued_[line] = 0;
  current_.clear();
  next_.clear();
}

void Propagator::EnableMemo() {
  memo_.assign(static_cast<std::size_t>(clues_.LineCount()) << kMemoBits, MemoEntry{});
}

bool Propagator::SolveLine(int line, LineCells& cells) {
  if (memo_.empty()) return solver_.Solve(clues_.Runs(line), clues_.LineLength(line), cells);
  // The top six bits of the hash choose the slot. The full input is compared before a stored
  // result is used, so a collision costs a new solve and replaces the entry but cannot give a
  // wrong answer.
  const std::uint64_t hash =
      (cells.filled * 0x9E3779B97F4A7C15ull) ^ (cells.empty * 0xC2B2AE3D27D4EB4Full);
  MemoEntry& entry = memo_[(static_cast<std::size_t>(line) << kMemoBits) +
                           static_cast<std::size_t>(hash >> (64 - kMemoBits))];
  if (entry.in == cells) {
    cells = entry.out;
    return entry.ok;
  }
  entry.in = cells;
  entry.ok = solver_.Solve(clues_.Runs(line), clues_.LineLength(line), cells);
  entry.out = cells;
  return entry.ok;
}

void Propagator::QueueAll() {
  for (int line = 0; line < clues_.LineCount(); ++line) Queue(line);
}

void Propagator::SetCell(LineCells* board, int column, int row, bool filled) {
  const int height = clues_.Height();
  LineCells& row_cells = board[row];
  LineCells& column_cells = board[height + column];
  (filled ? row_cells.filled : row_cells.empty) |= std::uint64_t{1} << column;
  (filled ? column_cells.filled : column_cells.empty) |= std::uint64_t{1} << row;
  Queue(row);
  Queue(height + column);
}

bool Propagator::Run(LineCells* board, int& known, PropagationStats* stats) {
  const int height = clues_.Height();
  int decided_this_pass = 0;
  // Lines changed while working through one generation wait for the next: a generation is
  // one sweep of a player over everything the previous sweep touched.
  while (!next_.empty()) {
    current_.swap(next_);
    next_.clear();
    if (stats) ++stats->passes;
    decided_this_pass = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
      const int line = current_[i];
      // Dropped before solving, so a later change in this generation can queue the line again. A
      // line still waiting in current_ keeps its flag and sees the change when its turn comes.
      queued_[line] = 0;
      LineCells cells = board[line];
      if (stats) ++stats->line_solves;
      if (!SolveLine(line, cells)) {
        // The lines after this one in the generation still carry their flags.
        for (std::size_t rest = i; rest < current_.size(); ++rest) queued_[current_[rest]] = 0;
        current_.clear();
        ClearQueue();
        return false;
      }
      const std::uint64_t new_filled = cells.filled & ~board[line].filled;
      const std::uint64_t new_empty = cells.empty & ~board[line].empty;
      if ((new_filled | new_empty) == 0) continue;
      board[line] = cells;
      const int count = std::popcount(new_filled | new_empty);
      known += count;
      decided_this_pass += count;
      // Tell each crossing line about its newly decided cell.
      const bool is_row = line < height;
      const int index = is_row ? line : line - height;
      const std::uint64_t bit = std::uint64_t{1} << index;
      // Clearing the lowest set bit each time visits just the new cells: 10100 in binary gives
      // cells 2 and 4.
      for (std::uint64_t changed = new_filled | new_empty; changed != 0; changed &= changed - 1) {
        const int at = std::countr_zero(changed);
        const int crossing = is_row ? height + at : at;
        if ((new_filled >> at) & 1) {
          board[crossing].filled |= bit;
        } else {
          board[crossing].empty |= bit;
        }
        Queue(crossing);
      }
    }
    current_.clear();
    if (stats && decided_this_pass > 0) {
      // Zero means no pass has decided a cell yet, so the first count replaces it instead of
      // losing to it in the minimum.
      stats->min_cells_per_pass = stats->min_cells_per_pass == 0
                                      ? decided_this_pass
                                      : std::min(stats->min_cells_per_pass, decided_this_pass);
    }
  }
  return true;
}

}  // namespace solver::detail
