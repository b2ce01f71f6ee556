/*
 * Judges the rows and columns of a board against their clue numbers and marks the clues that are
 * met. Clues are stored nearest the board first, the reverse of reading order, so runs read from a
 * line's start are compared with the clue list from its back. Marks are cleared first, then set
 * for single numbers from both ends when PerTag is on, and last the whole-line pass completes a
 * matching line or withdraws marks. The passes share scratch lists, so each result must be used
 * before the next collection.
 */
#include "board/board_lines.h"

#include <algorithm>

namespace board {

// Negative sizes count as zero. Tile pointers start null and the clue lists start empty, so both
// must be filled again after each call.
void BoardLines::Reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  tiles_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), nullptr);
  RowMeta.assign(static_cast<std::size_t>(height_), {});
  ColumnMeta.assign(static_cast<std::size_t>(width_), {});
  const std::size_t longest = static_cast<std::size_t>(std::max(width_, height_)) + 1;
  rowData_.reserve(longest);
  colData_.reserve(longest);
  solid_.reserve(longest);
}

Tile* BoardLines::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return nullptr;
  // Column-major index: with height 10, column 2 and row 3 give 2 * 10 + 3 = 23.
  return tiles_[static_cast<std::size_t>(column) * static_cast<std::size_t>(height_) +
                static_cast<std::size_t>(row)];
}

void BoardLines::Set(int column, int row, Tile* tile) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  tiles_[static_cast<std::size_t>(column) * static_cast<std::size_t>(height_) +
         static_cast<std::size_t>(row)] = tile;
}

TileState BoardLines::LineState(bool isRow, int line, int i) const {
  const Tile* tile = isRow ? At(i, line) : At(line, i);
  // A missing tile reads as empty, so it also ends a closed-run scan.
  return tile != nullptr ? tile->State : TileState::Empty;
}

static void ClearCompleted(std::vector<Meta*>& clues) {
  for (Meta* m : clues) m->Completed = false;
}

void BoardLines::CheckMeta(int row, int column) {
  // The later passes mostly add marks, so a clue that no longer holds would stay marked without
  // this clearing. An index outside the board is skipped.
  if (row >= 0 && row < height_) ClearCompleted(RowMeta[static_cast<std::size_t>(row)]);
  if (column >= 0 && column < width_) ClearCompleted(ColumnMeta[static_cast<std::size_t>(column)]);
  if (PerTag) {
    CheckMetaRow(row);
    CheckMetaColumn(column);
  }
  CheckMeta();
}

void BoardLines::RecheckAllMeta() {
  for (auto& clues : RowMeta) ClearCompleted(clues);
  for (auto& clues : ColumnMeta) ClearCompleted(clues);
  if (PerTag) {
    for (int c = 0; c < width_; ++c) CheckMetaColumn(c);
    for (int r = 0; r < height_; ++r) CheckMetaRow(r);
  }
  CheckMeta();
}

void BoardLines::CheckMetaRow(int row) {
  if (row < 0 || row >= height_) return;
  CheckSingleNumbers(true, row, RowMeta[static_cast<std::size_t>(row)]);
}

void BoardLines::CheckMetaColumn(int column) {
  if (column < 0 || column >= width_) return;
  CheckSingleNumbers(false, column, ColumnMeta[static_cast<std::size_t>(column)]);
}

// Reading filled, filled, crossed, filled, empty from the start leaves only 2 in solid_: the last
// run touches an empty tile and could still grow.
void BoardLines::CollectClosedRuns(bool isRow, int line, bool fromEnd) {
  // Stopping at the first empty tile means a run met before it is closed exactly when a
  // crossed tile or the line's end follows it.
  solid_.clear();
  const int n = LineLength(isRow);
  int run = 0;
  for (int k = 0; k < n; ++k) {
    const int i = fromEnd ? n - 1 - k : k;
    const TileState s = LineState(isRow, line, i);
    if (s == TileState::Empty) return;
    if (s == TileState::Filled) {
      ++run;
    } else {
      if (run > 0) solid_.push_back(run);
      run = 0;
    }
  }
  if (run > 0) solid_.push_back(run);
}

void BoardLines::CheckSingleNumbers(bool isRow, int line, std::vector<Meta*>& clues) {
  const std::size_t count = clues.size();
  CollectClosedRuns(isRow, line, false);
  for (std::size_t k = 0; k < solid_.size() && k < count; ++k) {
    // For clues read as 2 1, stored as {1, 2}, a first closed run of 2 is compared with the last
    // entry.
    Meta* clue = clues[count - 1 - k];
    // Past a mismatch, a run's position no longer tells which clue it belongs to.
    if (clue->Value != solid_[k]) break;
    clue->Completed = true;
  }
  bool anyEmpty = false;
  for (int i = 0; i < LineLength(isRow) && !anyEmpty; ++i) {
    anyEmpty = LineState(isRow, line, i) == TileState::Empty;
  }
  // With no empty tile the first scan has already seen every run. Scanning back as well would mark
  // the 3 on a full line with runs 1 3 and clues 2 3, though the line is wrong.
  if (!anyEmpty) return;
  CollectClosedRuns(isRow, line, true);
  for (std::size_t k = 0; k < solid_.size() && k < count; ++k) {
    // From the far end, the first run found belongs to the clue nearest the board, which is entry
    // 0.
    Meta* clue = clues[k];
    if (clue->Value != solid_[k]) break;
    clue->Completed = true;
  }
}

// Crossed and empty tiles both end a run here, unlike in CollectClosedRuns.
void BoardLines::CollectRuns(bool isRow, int line) {
  std::vector<int>& runs = isRow ? rowData_ : colData_;
  runs.clear();
  int run = 0;
  for (int i = 0; i < LineLength(isRow); ++i) {
    if (LineState(isRow, line, i) == TileState::Filled) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  if (run > 0) runs.push_back(run);
}

void BoardLines::CheckWholeLine(bool isRow, int line, std::vector<Meta*>& clues) {
  CollectRuns(isRow, line);
  const std::vector<int>& runs = isRow ? rowData_ : colData_;
  const std::size_t count = clues.size();
  if (count == 0) return;
  // A lone 0 stands for a line without filled tiles, so it is met whether the tiles are crossed or
  // empty.
  if (count == 1 && clues[0]->Value == 0) {
    if (runs.empty()) clues[0]->Completed = true;
  } else if (runs.size() == count) {
    bool same = true;
    for (std::size_t k = 0; k < count && same; ++k) same = runs[k] == clues[count - 1 - k]->Value;
    if (same) {
      for (Meta* m : clues) m->Completed = true;
    }
  }
  // Single-number marks on a line with surplus runs would claim a finished line.
  bool all = true;
  for (const Meta* m : clues) all = all && m->Completed;
  // For clues 1 1 and a full line of filled, crossed, filled, crossed, filled, the first scan
  // marks both clues, but three runs exceed two clues and both marks are removed.
  if (all && runs.size() > count) ClearCompleted(clues);
}

void BoardLines::CheckMeta() {
  for (int r = 0; r < height_; ++r) CheckWholeLine(true, r, RowMeta[static_cast<std::size_t>(r)]);
  for (int c = 0; c < width_; ++c)
    CheckWholeLine(false, c, ColumnMeta[static_cast<std::size_t>(c)]);
}

bool BoardLines::IsSolved() const {
  // Missing tiles are passed over, so a board without tiles counts as solved.
  for (const Tile* t : tiles_) {
    if (t != nullptr && !t->IsSolvedState()) return false;
  }
  return true;
}

// Reads the marks as the last check left them, so a check has to follow a tile change before this
// is asked.
bool BoardLines::AllCompleted() const {
  for (const auto& clues : RowMeta)
    for (const Meta* m : clues)
      if (!m->Completed) return false;
  for (const auto& clues : ColumnMeta)
    for (const Meta* m : clues)
      if (!m->Completed) return false;
  return true;
}

}  // namespace board
