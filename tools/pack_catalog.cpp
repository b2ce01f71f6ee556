/*
 * Holds the fixed table of packs and the lookups on it. The table is built once, indexed by pack
 * number, and a second copy is arranged in load order; both live until the program ends, so
 * references to their entries stay valid. Lookups by name or number read the first table.
 */
#include "tools/pack_catalog.h"

#include <algorithm>
#include <charconv>

namespace levels_tool {

namespace {

constexpr std::array<std::string_view, kPackCount> kResourceNames = {
    "levels",      "levelpack1",  "levelpack2",  "levelpack3", "levelpack4",  "levelpack5",
    "levelpack6",  "levelpack7",  "levelpack8",  "levelpack9", "levelpack10", "levelpack11",
    "levelpack12", "levelpack13", "levelpack14", "levelpack15"};

constexpr std::array<std::string_view, kPackCount> kFolderNames = {
    "original", "pack1", "pack2",  "pack3",  "pack4",  "pack5",  "pack6",  "pack7",
    "pack8",    "pack9", "pack10", "pack11", "pack12", "pack13", "pack14", "pack15"};

std::array<PackInfo, kPackCount> MakeByNumber() {
  std::array<PackInfo, kPackCount> packs{};
  for (int n = 0; n < kPackCount; ++n) {
    packs[n] = {n, kResourceNames[n], kFolderNames[n], n >= 1 && n <= 7};
  }
  return packs;
}

const std::array<PackInfo, kPackCount>& ByNumber() {
  static const std::array<PackInfo, kPackCount> packs = MakeByNumber();
  return packs;
}

}  // namespace

// Position is not the pack number here: index 0 holds pack 1, index 14 holds pack 15 and index 15
// holds pack 0.
const std::array<PackInfo, kPackCount>& PacksInLoadOrder() {
  static const std::array<PackInfo, kPackCount> packs = [] {
    std::array<PackInfo, kPackCount> order{};
    for (int n = 1; n < kPackCount; ++n) order[n - 1] = ByNumber()[n];
    order[kPackCount - 1] = ByNumber()[0];
    return order;
  }();
  return packs;
}

// Throws std::out_of_range for a number outside 0 to 15; a negative one converts to a huge index
// and fails the same check.
const PackInfo& PackByNumber(int number) {
  return ByNumber().at(number);
}

std::optional<PackInfo> FindPack(std::string_view name) {
  for (const PackInfo& pack : ByNumber()) {
    if (name == pack.resource || name == pack.picture_folder) return pack;
  }
  int number = -1;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole text must be consumed, so "3x" is refused, while "03" is read as 3. "-1" parses but
  // fails the range test.
  if (ec == std::errc{} && end == name.data() + name.size() && number >= 0 && number < kPackCount) {
    return ByNumber()[number];
  }
  return std::nullopt;
}

bool IsPuzzleSize(int size) {
  return std::find(kSizes.begin(), kSizes.end(), size) != kSizes.end();
}

std::string PackFileName(const PackInfo& pack) {
  return std::string(pack.resource) + ".txt";
}

}  // namespace levels_tool
