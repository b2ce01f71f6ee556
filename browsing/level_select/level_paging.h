#pragma once

#include <array>

#include "model/level_data.h"
#include "model/level_pack_data.h"

namespace browsing {

// Which of the two button groups, and which of its sixteen buttons, shows a level.
struct LevelSlot {
  int Group = 0;  // 0: "LevelButtons1", 1: "LevelButtons2"
  int Index = 0;  // 0 .. 15
  friend bool operator==(const LevelSlot&, const LevelSlot&) = default;
};

// How the level select screen lays its pages out. Portrait shows one page of sixteen on the
// first group. Landscape shows two consecutive pages dealt in runs of four that alternate
// between the groups, so with group 2 standing right of group 1 each row of four reads on
// across both groups: levels 1-4 left, 5-8 right, 9-12 left, ...
class LevelPaging {
 public:
  static constexpr int kButtonsPerGroup = 16;

  // Pages shown at once and the step of a page turn.
  static int PagesShown(bool landscape) { return landscape ? 2 : 1; }

  // The slot of the n-th level shown (0-based across the pages shown).
  static LevelSlot SlotOf(int n, bool landscape);

  static bool HasNextPage(int currentPage, int pageCount, bool landscape) {
    return currentPage + PagesShown(landscape) < pageCount;
  }
  static bool HasPrevPage(int currentPage) { return currentPage != 0; }

  // The page a turn leads to. Next never passes the last page (nor goes below page 0 when
  // there are no pages); previous never passes page 0. A page remembered beyond the end
  // steps back one page step at a time.
  static int NextPage(int currentPage, int pageCount, bool landscape);
  static int PrevPage(int currentPage, bool landscape);

  // The level each button of the two groups shows for `page` (and the next page in
  // landscape), null for a button that stays hidden. Missing pages deal nothing.
  using Group = std::array<model::LevelData*, kButtonsPerGroup>;
  using Deal = std::array<Group, 2>;
  static void DealPage(model::PageMap& pages, int page, bool landscape, Deal& deal);
};

}  // namespace browsing
