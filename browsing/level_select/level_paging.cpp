/*
 * Works out which levels the select screen shows and on which button, for one page in portrait or
 * two in landscape.
 */
#include "browsing/level_select/level_paging.h"

#include <algorithm>

namespace browsing {

LevelSlot LevelPaging::SlotOf(int n, bool landscape) {
  if (!landscape) return {0, n};
  // For n = 13 the run is 13 / 4 = 3, which is odd, so group 1; the index is 4 * 1 + 1 = 5.
  return {(n / 4) % 2, 4 * (n / 8) + n % 4};
}

int LevelPaging::NextPage(int currentPage, int pageCount, bool landscape) {
  return std::max(0, std::min(currentPage + PagesShown(landscape), pageCount - 1));
}

void LevelPaging::DealPage(model::PageMap& pages, int page, bool landscape, Deal& deal) {
  // Cleared first so that slots left over from a fuller page do not keep their old levels.
  for (Group& group : deal) group.fill(nullptr);
  int n = 0;
  for (int shown = 0; shown < PagesShown(landscape); ++shown) {
    const auto found = pages.find(page + shown);
    if (found == pages.end()) continue;
    for (model::LevelData& level : found->second) {
      if (n >= PagesShown(landscape) * kButtonsPerGroup) return;
      const LevelSlot slot = SlotOf(n++, landscape);
      deal[slot.Group][slot.Index] = &level;
    }
  }
}

int LevelPaging::PrevPage(int currentPage, bool landscape) {
  return std::max(currentPage - PagesShown(landscape), 0);
}

}  // namespace browsing
