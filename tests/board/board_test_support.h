#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/board_lines.h"
#include "board/clues.h"

namespace board_test {

// A board of plain tiles and clues, no scene: the rules' own view of a board. `solution`
// rows are top to bottom, '#' filled.
class PlainBoard {
 public:
  explicit PlainBoard(const std::vector<std::string>& solution) {
    const int h = static_cast<int>(solution.size());
    const int w = h > 0 ? static_cast<int>(solution[0].size()) : 0;
    lines.Reset(w, h);
    for (int c = 0; c < w; ++c) {
      for (int r = 0; r < h; ++r) {
        auto tile = std::make_unique<board::Tile>();
        tile->XValue = c;
        tile->YValue = r;
        tile->SolvedState =
            solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#';
        lines.Set(c, r, tile.get());
        tiles.push_back(std::move(tile));
      }
    }
    const board::ClueLists clues =
        board::DeriveClues(w, h, [this](int c, int r) { return lines.At(c, r)->SolvedState; });
    for (int r = 0; r < h; ++r)
      AddClues(lines.RowMeta[static_cast<std::size_t>(r)], clues.rows[static_cast<std::size_t>(r)]);
    for (int c = 0; c < w; ++c)
      AddClues(lines.ColumnMeta[static_cast<std::size_t>(c)],
               clues.columns[static_cast<std::size_t>(c)]);
  }

  // Sets the player's marks: rows top to bottom, '#' filled, 'x' crossed, anything else empty.
  void Mark(const std::vector<std::string>& rows) {
    for (int r = 0; r < lines.Height(); ++r) {
      for (int c = 0; c < lines.Width(); ++c) {
        const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        lines.At(c, r)->State = ch == '#'   ? model::TileState::Filled
                                : ch == 'x' ? model::TileState::Crossed
                                            : model::TileState::Empty;
      }
    }
  }

  // Completed flags of a row's clues, in reading order (left first), as "10" strings.
  std::string RowMarks(int row) const {
    return Marks(lines.RowMeta[static_cast<std::size_t>(row)]);
  }
  std::string ColumnMarks(int column) const {
    return Marks(lines.ColumnMeta[static_cast<std::size_t>(column)]);
  }

  board::BoardLines lines;
  std::vector<std::unique_ptr<board::Tile>> tiles;
  std::vector<std::unique_ptr<board::Meta>> metas;

 private:
  void AddClues(std::vector<board::Meta*>& into, const std::vector<int>& values) {
    for (int v : values) {
      auto meta = std::make_unique<board::Meta>();
      meta->Value = v;
      into.push_back(meta.get());
      metas.push_back(std::move(meta));
    }
  }
  static std::string Marks(const std::vector<board::Meta*>& clues) {
    std::string s;
    for (auto it = clues.rbegin(); it != clues.rend(); ++it) s += (*it)->Completed ? '1' : '0';
    return s;
  }
};

}  // namespace board_test
