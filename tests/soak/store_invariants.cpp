/*
 * Checks stored preferences against the level files. LoadLevelSizes builds the map from identifier
 * to side length, and CheckStore uses it both to tell saved boards from other keys and to know how
 * long each board must be. Problems are collected and not thrown, so one call reports them all.
 */
#include "store_invariants.h"

#include <set>
#include <string_view>

#include "platform/preference_store.h"
#include "tools/level_set.h"
#include "tools/preference_keys.h"

namespace soak {

namespace {

// A saved board: one piece per cell, "0", "1" or "X", each followed by a comma.
bool IsCleanBoard(std::string_view value, int side) {
  // Side 2 needs 8 characters, such as "0,1,X,0,". The length test comes first because it keeps
  // value[i + 1] inside the text.
  const std::size_t cells = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  if (value.size() != 2 * cells) return false;
  for (std::size_t i = 0; i < value.size(); i += 2) {
    const char c = value[i];
    if ((c != '0' && c != '1' && c != 'X') || value[i + 1] != ',') return false;
  }
  return true;
}

}  // namespace

LevelSizes LoadLevelSizes(const std::string& levelsFolder) {
  LevelSizes sizes;
  const levels_tool::LevelSet set = levels_tool::LoadLevelSetFromFolder(levelsFolder);
  for (const levels_tool::LoadedPack& pack : set.packs) {
    for (const levels_tool::LoadedLevel& level : pack.levels) {
      sizes.emplace(std::string(level.level.ID()), level.level.Size);
    }
  }
  return sizes;
}

std::vector<std::string> CheckStore(const platform::PreferenceStore& store,
                                    const LevelSizes& levels) {
  std::vector<std::string> broken;
  store.ForEach([&](const std::string& key, const int*, const std::string* text) {
    const auto level = levels.find(key);
    if (level == levels.end()) {
      if (!levels_tool::IsGamePreferenceKey(key)) {
        broken.push_back("key \"" + key + "\" is neither a level nor one of the game's keys");
      }
      return;
    }
    // A level key holding something other than text arrives with a null text and counts as a
    // broken board.
    if (text == nullptr || !IsCleanBoard(*text, level->second)) {
      broken.push_back("saved board of \"" + key + "\" does not read back as a " +
                       std::to_string(level->second) + "x" + std::to_string(level->second) +
                       " board");
    }
  });
  const std::string completed = store.GetString("CompletedLevels");
  std::set<std::string, std::less<>> seen;
  std::size_t start = 0;
  // The <= lets a trailing comma count: "A," yields "A" and then an empty identifier, looked up
  // like any other. Without a trailing comma, start ends one past the size and the loop stops. An
  // empty value names nothing.
  while (!completed.empty() && start <= completed.size()) {
    std::size_t comma = completed.find(',', start);
    if (comma == std::string::npos) comma = completed.size();
    const std::string id = completed.substr(start, comma - start);
    start = comma + 1;
    if (levels.find(id) == levels.end()) {
      broken.push_back("\"CompletedLevels\" names \"" + id + "\", which is no level");
    } else if (!seen.insert(id).second) {
      broken.push_back("\"CompletedLevels\" names \"" + id + "\" twice");
    }
  }
  return broken;
}

}  // namespace soak
