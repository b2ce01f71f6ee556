#pragma once

// What must hold of the preference store whatever a player did and wherever the process was
// killed: every saved board belongs to a real level and reads back in its clean form, and
// "CompletedLevels" names only real levels, each once.

#include <map>
#include <string>
#include <vector>

namespace platform {
class PreferenceStore;
}

namespace soak {

// Side length of every level of the shipped set, by identifier.
using LevelSizes = std::map<std::string, int, std::less<>>;
LevelSizes LoadLevelSizes(const std::string& levelsFolder);

// Broken promises, one line each; empty when the store is sound.
std::vector<std::string> CheckStore(const platform::PreferenceStore& store,
                                    const LevelSizes& levels);

}  // namespace soak
