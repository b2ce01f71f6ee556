// The level browsing rules without a scene: count lines, titles and page keys, paging, the
// cycling frame and the reset dialog's choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browsing/level_select/cycling_frame.h"
#include "browsing/level_select/level_paging.h"
#include "browsing/level_select/level_select_names.h"
#include "browsing/reset_level/reset_choices.h"
#include "browsing/widgets/progress_bar.h"

namespace browsing {
namespace {

using model::DifficultyType;
using model::PackType;

// The percentage has two decimals and is rounded, so 2 of 3 gives 66.67. Only a value equal to the
// maximum reads DONE: 39 of 40 still shows 97.50%. The DONE form also has two spaces after the
// counts where the percentage has four.
TEST(ProgressCountLine, Table) {
  struct Case {
    float value, max;
    const char* line;
  };
  const Case cases[] = {
      {7, 40, "7 / 40    [17.50%]"},   {40, 40, "40 / 40  (DONE)"}, {39, 40, "39 / 40    [97.50%]"},
      {0, 12, "0 / 12    [0.00%]"},    {1, 3, "1 / 3    [33.33%]"}, {2, 3, "2 / 3    [66.67%]"},
      {128, 128, "128 / 128  (DONE)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressBar::CountLine(c.value, c.max), c.line);
}

// The shown names are one step off the enum names: VeryEasy reads EASY and Hard reads EXPERT. The
// key is the first letter of the enum name followed by the pack's number, with 0 for the original
// set. Remembered pages are stored under these keys, so a changed key would lose them.
TEST(LevelSelectNames, TitlesAndPageKeys) {
  struct Case {
    DifficultyType difficulty;
    PackType pack;
    const char* title;
    const char* key;
  };
  const Case cases[] = {
      {DifficultyType::VeryEasy, PackType::Original, "LEVEL SELECT:  EASY", "V0"},
      {DifficultyType::Easy, PackType::PlayerPack3, "LEVEL SELECT:  MEDIUM", "E3"},
      {DifficultyType::Moderate, PackType::PlayerPack10, "LEVEL SELECT:  HARD", "M10"},
      {DifficultyType::Hard, PackType::PlayerPack15, "LEVEL SELECT:  EXPERT", "H15"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelSelectTitle(c.difficulty), c.title);
    EXPECT_EQ(PageSaveKey(c.difficulty, c.pack), c.key);
  }
}

TEST(LevelPaging, LandscapeDealsRunsOfFourAcrossBothGroups) {
  // Levels 1-4 left, 5-8 right, 9-12 left, 13-16 right, 17-20 (the next page) left ...
  const LevelSlot expected[] = {{0, 0}, {0, 3}, {1, 0}, {1, 3},  {0, 4},
                                {1, 4}, {0, 8}, {1, 8}, {0, 12}, {1, 15}};
  // These are zero-based indices, one less than the level numbers in the comment above. The group
  // is (index / 4) % 2 and the slot in it is (index / 8) * 4 + index % 4. Index 20 lies in run 5,
  // which is odd, so it goes to group 1 at 2 * 4 + 0 = 8.
  const int levels[] = {0, 3, 4, 7, 8, 12, 16, 20, 24, 31};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(LevelPaging::SlotOf(levels[i], true), expected[i]) << "level " << levels[i];
  }
  // In portrait there is one group, and the index is the slot itself.
  EXPECT_EQ(LevelPaging::SlotOf(15, false), (LevelSlot{0, 15}));
}

// Pages of the given sizes, levels numbered 1, 2, ... across all pages.
model::PageMap MakePages(const std::vector<int>& sizes) {
  model::PageMap pages;
  // Runs on from page to page and never restarts, so sizes 16, 16 and 5 put the numbers 33 to 37
  // on the last page.
  std::uint32_t number = 1;
  for (int p = 0; p < static_cast<int>(sizes.size()); ++p) {
    for (int i = 0; i < sizes[p]; ++i) {
      model::LevelData level;
      level.LevelNumber = number++;
      pages[p].push_back(level);
    }
  }
  return pages;
}

// What the screen shows: the page, the level numbers shown (group 1 then group 2, in button
// order) and whether each page button is shown.
struct Shown {
  int page;
  std::vector<int> levels;
  bool next, prev;
};

Shown Show(model::PageMap& pages, int page, bool landscape) {
  LevelPaging::Deal deal;
  LevelPaging::DealPage(pages, page, landscape, deal);
  Shown shown{page,
              {},
              LevelPaging::HasNextPage(page, static_cast<int>(pages.size()), landscape),
              LevelPaging::HasPrevPage(page)};
  for (const auto& group : deal) {
    for (const model::LevelData* level : group) {
      // Slots without a level are null on a short page or past the end, and are left out here. The
      // expected lists therefore hold level numbers only, with no gaps.
      if (level) shown.levels.push_back(static_cast<int>(level->LevelNumber));
    }
  }
  return shown;
}

// Both ends are included.
std::vector<int> Range(int first, int last) {
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

// Group 1 holds the runs 1-4, 9-12, ... and group 2 the runs 5-8, 13-16, ... of the levels
// from `first` (a landscape double page).
std::vector<int> LandscapeOrder(int first, int count) {
  std::vector<int> out;
  // Goes through the levels once for each group, taking whole runs of four in turn. From 17 with a
  // count of 21, group 1 gets 17-20, 25-28 and 33-36, and group 2 gets 21-24, 29-32 and the single
  // 37.
  for (int group = 0; group < 2; ++group) {
    for (int n = 0; n < count; ++n) {
      if ((n / 4) % 2 == group) out.push_back(first + n);
    }
  }
  return out;
}

// Landscape shows the page and the one after it, so a turn moves by two: 0, 2, 4. Going back from
// page 1 stops at 0. A remembered page past the end is kept as it is: page 7 of three shows no
// levels and offers only the way back, which leads to 6.
TEST(LevelPaging, PageTurnsTable) {
  struct Case {
    const char* name;
    std::vector<int> pageSizes;
    int remembered;
    bool landscape;
    // N next, P previous, R rotate.
    std::string steps;
    Shown expected;
  };
  const std::vector<int> three = {16, 16, 16};
  const std::vector<int> five = {16, 16, 16, 16, 16};
  const Case cases[] = {
      {"portrait three pages, first", three, 0, false, "", {0, Range(1, 16), true, false}},
      {"portrait three pages, second", three, 0, false, "N", {1, Range(17, 32), true, true}},
      {"portrait three pages, last", three, 0, false, "NN", {2, Range(33, 48), false, true}},
      {"portrait next on the last page stays",
       three,
       0,
       false,
       "NNN",
       {2, Range(33, 48), false, true}},
      {"landscape five pages, first two",
       five,
       0,
       true,
       "",
       {0, LandscapeOrder(1, 32), true, false}},
      {"landscape five pages, 2-3", five, 0, true, "N", {2, LandscapeOrder(33, 32), true, true}},
      {"landscape five pages, 4 alone",
       five,
       0,
       true,
       "NN",
       {4, LandscapeOrder(65, 16), false, true}},
      {"landscape back from page 4", five, 0, true, "NNP", {2, LandscapeOrder(33, 32), true, true}},
      {"landscape remembered odd page", five, 1, true, "", {1, LandscapeOrder(17, 32), true, true}},
      {"landscape remembered odd page, back",
       five,
       1,
       true,
       "P",
       {0, LandscapeOrder(1, 32), true, false}},
      {"rotating on the last two pages", five, 3, true, "R", {3, Range(49, 64), true, true}},
      {"last page with fewer than sixteen",
       {16, 16, 5},
       2,
       false,
       "",
       {2, Range(33, 37), false, true}},
      {"landscape last pages, fewer than sixteen",
       {16, 16, 5},
       1,
       true,
       "",
       {1, LandscapeOrder(17, 21), false, true}},
      {"remembered page beyond the end", three, 7, false, "", {7, {}, false, true}},
      {"remembered page beyond the end, back", three, 7, false, "P", {6, {}, false, true}},
      {"remembered beyond the end, landscape back", five, 9, true, "P", {7, {}, false, true}},
      {"no pages", {}, 0, false, "N", {0, {}, false, false}},
  };
  for (const Case& c : cases) {
    model::PageMap pages = MakePages(c.pageSizes);
    const int count = static_cast<int>(pages.size());
    int page = c.remembered;
    bool landscape = c.landscape;
    // The steps act on the page and the orientation only. R leaves the page alone: page 3 of five
    // has no next page in landscape, where page 4 is already in view, but has one after turning to
    // portrait.
    for (char step : c.steps) {
      if (step == 'N') page = LevelPaging::NextPage(page, count, landscape);
      if (step == 'P') page = LevelPaging::PrevPage(page, landscape);
      if (step == 'R') landscape = !landscape;
    }
    const Shown shown = Show(pages, page, landscape);
    EXPECT_EQ(shown.page, c.expected.page) << c.name;
    EXPECT_EQ(shown.levels, c.expected.levels) << c.name;
    EXPECT_EQ(shown.next, c.expected.next) << c.name;
    EXPECT_EQ(shown.prev, c.expected.prev) << c.name;
  }
}

// The hue grows by 0.4 a second: 0.5 after half a second is 0.7, and after 1.25 seconds exactly
// 1.0. From 0.9, half a second would reach 1.1, and the result is 0.
TEST(CyclingFrame, HueGrowsAndStartsAgainAboveOne) {
  struct Case {
    float hue, seconds, next;
  };
  const Case cases[] = {
      {0.0f, 1.0f / 60.0f, 0.4f / 60.0f},
      {0.5f, 0.5f, 0.7f},
      {0.5f, 1.25f, 1.0f},  // exactly one is kept
      {0.9f, 0.5f, 0.0f},   // above one starts again at 0, not at 0.1
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(NextFrameHue(c.hue, c.seconds), c.next);
}

// A saved board takes precedence: a level that is both saved and solved gets the same choices as
// one that is only saved. A level that is neither has no row, because it opens without the dialog.
TEST(ResetChoices, SavedBoardOffersRestartSolvedOffersViewSolution) {
  struct Case {
    bool saved, solved;
    ResetChoices choices;
  };
  const Case cases[] = {
      {true, false, {true, false, "CONTINUE"}},
      {false, true, {false, true, "PLAY"}},
      {true, true, {true, false, "CONTINUE"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChoicesFor(c.saved, c.solved), c.choices) << c.saved << c.solved;
  }
}

}  // namespace
}  // namespace browsing
