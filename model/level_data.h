#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/enums.h"
#include "model/grid.h"
#include "platform/picture.h"

namespace model {

struct ParsedLevel;
struct LevelPackData;

// One puzzle, kept by its pack for the whole run.
struct LevelData {
  // The level line as kept (packs 1 to 7: without their two extra fields).
  std::string RawData;
  // 1-based among the levels of the same size in its pack, in resource order.
  std::uint32_t LevelNumber = 0;
  // Key of the completion record and of the saved board.
  std::string ID;
  bool Solved = false;
  // The solution, [column, row]; shared with ApplicationModel::Data while the level is open.
  std::shared_ptr<Grid> Data;
  // The solution as a black-and-white picture; absent until CreateTexture().
  std::shared_ptr<platform::Picture> Texture;
  int Size = 0;

  // Fills the record from a trimmed level line and counts it as completed in the pack of
  // `packType` when its ID is in ApplicationModel::CompletedLevels. Returns false and leaves
  // the record unchanged when the line is no level (no valid size or a non-integer cell).
  bool SetData(std::string_view data, PackType packType);
  // The same from a line already parsed, counting a solved level in `countIn`.
  void SetData(ParsedLevel&& level, LevelPackData& countIn);

  // Builds Texture from Data: black where a cell is filled, white elsewhere, row 0 at the top.
  void CreateTexture();
};

}  // namespace model
