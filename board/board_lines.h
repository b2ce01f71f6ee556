#pragma once

#include <vector>

#include "board/meta.h"
#include "board/tile.h"

namespace board {

// The tiles and clue numbers of one board and the rules that judge them: single numbers from
// either end of a line, whole lines, the win and the all-clues-but-wrong case. Holds
// references only; the Grid (or a test) owns the tiles and the clues.
class BoardLines {
 public:
  void Reset(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // [column, row]; null outside the board.
  Tile* At(int column, int row) const;
  void Set(int column, int row, Tile* tile);
  // Column-major, the board-state order.
  const std::vector<Tile*>& Tiles() const { return tiles_; }

  // Clue numbers per line, nearest the board first.
  std::vector<std::vector<Meta*>> RowMeta;
  std::vector<std::vector<Meta*>> ColumnMeta;

  bool PerTag = true;

  // After one tile change: that row and column afresh, then every line as a whole.
  void CheckMeta(int row, int column);
  // Every line from scratch (after an undo or a restore).
  void RecheckAllMeta();
  void CheckMetaRow(int row);
  void CheckMetaColumn(int column);
  // Whole-line judgement of every line.
  void CheckMeta();

  // Every tile agrees with the solution.
  bool IsSolved() const;
  // Every clue of every line is marked.
  bool AllCompleted() const;

 private:
  // A line is a row (column varies) or a column (row varies), read from its start.
  TileState LineState(bool isRow, int line, int i) const;
  int LineLength(bool isRow) const { return isRow ? width_ : height_; }
  void CheckSingleNumbers(bool isRow, int line, std::vector<Meta*>& clues);
  void CollectClosedRuns(bool isRow, int line, bool fromEnd);
  void CollectRuns(bool isRow, int line);
  void CheckWholeLine(bool isRow, int line, std::vector<Meta*>& clues);

  int width_ = 0;
  int height_ = 0;
  std::vector<Tile*> tiles_;
  // Scratch lists, sized once so judging never allocates.
  std::vector<int> rowData_, colData_, solid_;
};

}  // namespace board
