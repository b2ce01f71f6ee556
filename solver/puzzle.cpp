/*
 * Turns pictures into run clues, converts between cell orders, and checks puzzles and pictures.
 * ClueOfLine does the counting; PuzzleFromBitmap applies it to every row and column, and Satisfies
 * derives a whole puzzle from a picture that way and compares the clue lists. ValidatePuzzle
 * reports the first problem it meets as text, with an empty string meaning none.
 */
#include "solver/puzzle.h"

#include <algorithm>

namespace solver {

bool CellGrid::Complete() const {
  return std::none_of(cells.begin(), cells.end(), [](Cell c) { return c == Cell::Unknown; });
}

Bitmap CellGrid::ToBitmap() const {
  Bitmap picture(width, height);
  for (std::size_t i = 0; i < cells.size(); ++i) picture.cells[i] = cells[i] == Cell::Filled;
  return picture;
}

Clue ClueOfLine(std::span<const std::uint8_t> line) {
  Clue clue;
  int run = 0;
  for (std::uint8_t cell : line) {
    if (cell != 0) {
      ++run;
    } else if (run > 0) {
      // A second empty cell in a row finds run at 0, so no zero is ever stored: 1 1 0 0 1 gives
      // [2, 1].
      clue.push_back(run);
      run = 0;
    }
  }
  // A run that touches the end of the line has no empty cell after it to close it.
  if (run > 0) clue.push_back(run);
  return clue;
}

Puzzle PuzzleFromBitmap(const Bitmap& picture) {
  Puzzle puzzle;
  puzzle.width = picture.width;
  puzzle.height = picture.height;
  std::vector<std::uint8_t> line;
  for (int row = 0; row < picture.height; ++row) {
    line.assign(picture.cells.begin() + picture.Index(0, row),
                picture.cells.begin() + picture.Index(0, row) + picture.width);
    puzzle.rows.push_back(ClueOfLine(line));
  }
  for (int column = 0; column < picture.width; ++column) {
    line.clear();
    for (int row = 0; row < picture.height; ++row) line.push_back(picture.At(column, row));
    puzzle.columns.push_back(ClueOfLine(line));
  }
  return puzzle;
}

Bitmap BitmapFromColumnMajor(int size, std::span<const int> cells) {
  // The size test comes first because a negative size would turn into a huge unsigned one; the
  // cast makes the product unsigned too, so a large size does not overflow int.
  if (size <= 0 || cells.size() != static_cast<std::size_t>(size) * size) return {};
  Bitmap picture(size, size);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // With size 3, k = 5 is column 1, row 2, which lands at index 2 * 3 + 1 = 7.
    picture.Set(static_cast<int>(k) / size, static_cast<int>(k) % size, cells[k] != 0);
  }
  return picture;
}

std::vector<int> ColumnMajorFromBitmap(const Bitmap& picture) {
  std::vector<int> cells;
  cells.reserve(picture.cells.size());
  for (int column = 0; column < picture.width; ++column) {
    for (int row = 0; row < picture.height; ++row) cells.push_back(picture.At(column, row));
  }
  return cells;
}

Clue ClueFromStoredOrder(std::span<const int> stored) {
  return Clue(stored.rbegin(), stored.rend());
}

namespace {

std::string ValidateLines(const std::vector<Clue>& clues, std::size_t expected, const char* what) {
  if (clues.size() != expected) {
    return std::string("expected ") + std::to_string(expected) + " " + what + " clues, got " +
           std::to_string(clues.size());
  }
  for (std::size_t i = 0; i < clues.size(); ++i) {
    for (int run : clues[i]) {
      if (run < 0) return std::string(what) + " " + std::to_string(i) + " has a negative run";
    }
  }
  return {};
}

}  // namespace

std::string ValidatePuzzle(const Puzzle& puzzle) {
  if (puzzle.width < 1 || puzzle.width > kMaxLineLength || puzzle.height < 1 ||
      puzzle.height > kMaxLineLength) {
    return "size " + std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) +
           " is outside 1.." + std::to_string(kMaxLineLength);
  }
  std::string problem = ValidateLines(puzzle.rows, static_cast<std::size_t>(puzzle.height), "row");
  if (problem.empty()) {
    problem = ValidateLines(puzzle.columns, static_cast<std::size_t>(puzzle.width), "column");
  }
  return problem;
}

namespace {

// Zeros are dropped from the expected side only, as ClueOfLine never produces them: [2, 0, 1]
// matches [2, 1], and [0] matches an empty line.
bool SameRuns(const Clue& expected, const Clue& actual) {
  Clue trimmed;
  for (int run : expected) {
    if (run != 0) trimmed.push_back(run);
  }
  return trimmed == actual;
}

}  // namespace

bool Satisfies(const Puzzle& puzzle, const Bitmap& picture) {
  // These checks keep the loops below in range: after them the derived puzzle has as many rows and
  // columns as the given one.
  if (picture.width != puzzle.width || picture.height != puzzle.height ||
      picture.cells.size() != static_cast<std::size_t>(picture.width) * picture.height ||
      puzzle.rows.size() != static_cast<std::size_t>(puzzle.height) ||
      puzzle.columns.size() != static_cast<std::size_t>(puzzle.width)) {
    return false;
  }
  Puzzle derived = PuzzleFromBitmap(picture);
  for (int row = 0; row < puzzle.height; ++row) {
    if (!SameRuns(puzzle.rows[row], derived.rows[row])) return false;
  }
  for (int column = 0; column < puzzle.width; ++column) {
    if (!SameRuns(puzzle.columns[column], derived.columns[column])) return false;
  }
  return true;
}

}  // namespace solver
