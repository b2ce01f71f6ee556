/*
 * Turns a parsed level line into a filled level record and paints its solution as a picture. The
 * text overload parses first and hands its result to the other one, which looks the ID up in the
 * completed set, so that set has to be loaded before levels are filled.
 */
#include "model/level_data.h"

#include "model/application_model.h"
#include "model/level_pack_data.h"
#include "model/level_reader.h"

namespace model {

bool LevelData::SetData(std::string_view data, PackType packType) {
  auto level = ParseTrimmedLevelLine(data);
  if (!level) return false;
  SetData(std::move(*level), ApplicationModel::GetPack(packType));
  return true;
}

void LevelData::SetData(ParsedLevel&& level, LevelPackData& countIn) {
  RawData = std::move(level.RawData);
  // The text has just been moved, so the ID is cut from the member, not from level.RawData.
  ID.assign(RawData, 0, level.IdLength);
  Solved = ApplicationModel::CompletedLevels.contains(ID);
  Size = level.Size;
  if (Solved) {
    // Adds one per call: filling the same solved level twice would count it twice.
    if (const SizeLevels sized = countIn.OfSize(Size)) ++*sized.Completed;
  }
  Data = std::move(level.Data);
}

void LevelData::CreateTexture() {
  const int side = Data ? Data->Size() : Size;
  auto picture = std::make_shared<platform::Picture>(side, side, platform::FilterMode::Nearest,
                                                     platform::WrapMode::Clamp);
  constexpr platform::Color32 kBlack{0, 0, 0, 255};
  constexpr platform::Color32 kWhite{255, 255, 255, 255};
  for (int c = 0; c < side; ++c) {
    for (int r = 0; r < side; ++r) {
      const bool filled = Data && (*Data)(c, r) != 0;
      // Pictures count y upwards from the bottom edge; row 0 is the top row.
      picture->SetPixel(c, side - 1 - r, filled ? kBlack : kWhite);
    }
  }
  picture->Apply();
  Texture = std::move(picture);
}

}  // namespace model
