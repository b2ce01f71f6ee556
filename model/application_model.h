#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "model/enums.h"
#include "model/grid.h"
#include "model/level_data.h"
#include "model/level_pack_data.h"
#include "platform/color.h"

namespace model {

// All state that outlives a scene. Never instantiated: screens write their choice here, load
// the next scene, and the next screen reads the choice back. It owns the packs, their pages,
// their LevelData and the completed set for the whole run; everyone else holds references.
// It reaches the platform only through platform::GetServices().
class ApplicationModel {
 public:
  ApplicationModel() = delete;

  // Choice of level.
  static inline PackType SelectedPack = PackType::Original;
  static inline DifficultyType SelectedDifficulty = DifficultyType::Easy;
  // Empty until a level is opened.
  static inline std::string LevelID;
  // The opened level; null until a level is opened (and again after its pack is cleared).
  static inline LevelData* LoadedLevelData = nullptr;
  // The opened level's solution: the same grid object as LoadedLevelData->Data.
  static inline std::shared_ptr<Grid> Data;
  static inline bool ViewSolutionMode = false;

  // Tutorial.
  static inline int CurrentTutorialLevel = 0;

  // Packs.
  static inline LevelPackData LevelPack1, LevelPack2, LevelPack3, LevelPack4, LevelPack5,
      LevelPack6, LevelPack7, LevelPack8, LevelPack9, LevelPack10, LevelPack11, LevelPack12,
      LevelPack13, LevelPack14, LevelPack15;
  static inline LevelPackData OriginalPack;
  static inline bool Loaded = false;

  // Progress: the solved level IDs.
  static inline std::set<std::string, std::less<>> CompletedLevels;

  // Settings (1 in the store = on).
  static inline bool LockX = false;
  static inline bool EasySlide = false;
  static inline bool SoundsOn = false;
  static inline bool LockFill = false;
  static inline bool BlackFonts = false;
  static inline bool PerTag = false;
  static inline bool PreviewMode = false;
  static inline bool LowFPS = false;
  static inline bool HideLevelName = false;
  static inline bool ForcePortrait = false;
  static inline bool ForceLandscape = false;
  static inline bool AlwaysInvert = false;

  // Theme colours.
  static inline platform::Color TileColor;
  static inline platform::Color BackgroundColor;
  static inline platform::Color BorderColor;
  static inline platform::Color BorderDarkColor;
  static inline platform::Color TextColor;
  static inline platform::Color HighlightColor;

  // Lookups.
  // The pack of a PackType (Original -> OriginalPack, PlayerPackN -> LevelPackN); a value
  // outside the enumeration gives OriginalPack.
  static LevelPackData& GetPack(PackType pack);
  // The pages and counters of a difficulty within the pack of `pack`; empty for Tutorial.
  static SizeLevels GetLevels(PackType pack, DifficultyType difficulty);

  // Level loading.
  // Reads all sixteen level resources unless Loaded.
  static void LoadLevels();
  // Reads the resource `packName` into `LevelPack`, replacing its previous contents.
  static void LoadLevelPack(std::string_view packName, LevelPackData& LevelPack);
  // Opens a level: sets LevelID, LoadedLevelData and Data together.
  static void SetLoadedLevel(LevelData& level);

  // Progress.
  // Rebuilds CompletedLevels from the "CompletedLevels" record.
  static void LoadCompletedLevels();
  // Deletes every stored key and flushes the store, clears Loaded, the completed set and all
  // sixteen packs. The caller then opens the title screen, which reads everything again.
  static void ClearAllData();

  // Settings.
  // Reads the twelve settings, then applies the frame rate and the orientation.
  static void LoadOptions();
  // Applies LowFPS: 30 frames per second on every second refresh, else 60 on every refresh.
  static void SetFramerate();

  // Theme colours.
  // Applies the stored "TileColor" and derives the other five; false when there was no
  // readable stored colour (TileColor is then mid grey and the rest unchanged).
  static bool LoadColors();
  // Derives all six theme colours from `tile` without reading the store.
  static void ApplyThemeColor(const platform::Color& tile);
  // Hue, saturation and lightness of a colour, each 0 to 1 (pure red has hue 1).
  static void RGB2HSL(const platform::Color& rgb, float& h, float& s, float& l);

 private:
  static void ForgetLoadedLevelIn(LevelPackData& pack);
};

// Preference keys of the settings and the stored records.
namespace keys {
inline constexpr std::string_view CompletedLevels = "CompletedLevels";
inline constexpr std::string_view TileColor = "TileColor";
}  // namespace keys

}  // namespace model
