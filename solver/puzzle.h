#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace solver {

// The longest line the solver handles. Lines are kept as 64-bit masks with two spare bits for
// the virtual empty cells at either end, which is far above the game's largest board.
inline constexpr int kMaxLineLength = 62;

// Run lengths of one line in reading order: a row's runs from left to right, a column's from
// top to bottom. (The game stores its clues nearest-the-board first, i.e. reversed; convert
// with ClueFromStoredOrder.) A line without filled cells has the clue [] ; the input form [0]
// is accepted and means the same.
using Clue = std::vector<int>;

struct Puzzle {
  int width = 0;
  int height = 0;
  std::vector<Clue> rows;     // height entries, top to bottom
  std::vector<Clue> columns;  // width entries, left to right
};

// A black-and-white picture: 1 = filled, 0 = empty. Cells are row-major: index row * width +
// column, row 0 at the top, column 0 at the left.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), cells(static_cast<std::size_t>(w) * h, 0) {}
  std::uint8_t At(int column, int row) const { return cells[Index(column, row)]; }
  void Set(int column, int row, bool filled) { cells[Index(column, row)] = filled ? 1 : 0; }
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * width + column;
  }
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

enum class Cell : std::uint8_t { Unknown, Filled, Empty };

// A partly known board, row-major like Bitmap.
struct CellGrid {
  int width = 0;
  int height = 0;
  std::vector<Cell> cells;

  CellGrid() = default;
  CellGrid(int w, int h)
      : width(w), height(h), cells(static_cast<std::size_t>(w) * h, Cell::Unknown) {}
  Cell At(int column, int row) const {
    return cells[static_cast<std::size_t>(row) * width + column];
  }
  void Set(int column, int row, Cell c) {
    cells[static_cast<std::size_t>(row) * width + column] = c;
  }
  bool Complete() const;
  // Unknown cells read as empty.
  Bitmap ToBitmap() const;
  friend bool operator==(const CellGrid&, const CellGrid&) = default;
};

// The runs of one line of 0/1 cells (any non-zero value counts as filled).
Clue ClueOfLine(std::span<const std::uint8_t> line);
// Row and column clues of a picture.
Puzzle PuzzleFromBitmap(const Bitmap& picture);

// The game's level cell order: a square grid listed column by column, each column top to
// bottom, i.e. cell k is column k / size, row k % size. Non-zero means filled. A list whose
// length is not size * size gives an empty Bitmap.
Bitmap BitmapFromColumnMajor(int size, std::span<const int> cells);
std::vector<int> ColumnMajorFromBitmap(const Bitmap& picture);

// Reverses a clue between the game's stored order (nearest the board first) and reading order.
Clue ClueFromStoredOrder(std::span<const int> stored);

// Empty when the puzzle can be handed to the solver; otherwise what is wrong with it (sizes
// out of range, clue counts that do not match the sizes, negative runs). Clues whose runs do
// not fit their line are valid input: they simply have no solution.
std::string ValidatePuzzle(const Puzzle& puzzle);

// Whether a picture satisfies every clue of the puzzle.
bool Satisfies(const Puzzle& puzzle, const Bitmap& picture);

}  // namespace solver
