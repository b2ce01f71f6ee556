/*
 * Checks the rules behind the pack select screen as plain functions: which buttons a page shows,
 * how the page number steps, where a button stands, and a pack's totals and label. The paging
 * tests turn each view into a short text, so a table row holds one string and a failure is
 * readable.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/level_pack_data.h"
#include "shell/pack_select/pack_pages.h"
#include "shell/pack_select/pack_progress.h"

namespace shell {
namespace {

// "0-3 prev next": the buttons shown as a first..last range, then the page buttons.
std::string Describe(const PackPageView& view) {
  // With no button shown both ends stay -1 and the text starts "-1--1 (gaps)", since a count of 0
  // is not -1 + 1 + 1 = 1.
  int first = -1;
  int last = -1;
  int count = 0;
  for (int i = 0; i < kPackButtonCount; ++i) {
    if (!view.Shown[i]) continue;
    if (first < 0) first = i;
    last = i;
    ++count;
  }
  std::string text = std::to_string(first) + "-" + std::to_string(last);
  // A range without holes has last - first + 1 buttons, so "4-7" needs a count of 4.
  if (count != last - first + 1) text += " (gaps)";
  if (view.PrevShown) text += " prev";
  if (view.NextShown) text += " next";
  return text;
}

TEST(PackPage, PortraitFourPagesOfFourLandscapeTwoGroupsOfEight) {
  struct Case {
    bool landscape;
    int page;
    const char* view;
  };
  // Landscape keeps the page numbers 0 to 3 although it has two views: page 0 shows the first
  // eight buttons and pages 1 to 3 share the second eight.
  const Case cases[] = {
      {false, 0, "0-3 next"},   {false, 1, "4-7 prev next"}, {false, 2, "8-11 prev next"},
      {false, 3, "12-15 prev"}, {true, 0, "0-7 next"},       {true, 1, "8-15 prev"},
      {true, 2, "8-15 prev"},   {true, 3, "8-15 prev"},
  };
  for (const Case& c : cases) {
    const auto view = PackPage(c.landscape, c.page);
    // PackPage gives an empty result outside 0 to 3, so the view is checked before it is
    // dereferenced.
    ASSERT_TRUE(view) << c.page;
    EXPECT_EQ(Describe(*view), c.view) << (c.landscape ? "landscape " : "portrait ") << c.page;
  }
  EXPECT_FALSE(PackPage(false, -1));
  EXPECT_FALSE(PackPage(false, 4));
}

// Page presses and rotations as the screen applies them: the page number survives a rotation
// and the new orientation shows its own view of it.
TEST(PackPage, PressesAndRotations) {
  struct Step {
    const char* action;  // "next", "prev", "portrait", "landscape"
    int page;
    const char* view;
  };
  // Each step starts from the page and orientation the last one left. Prev on page 0 and Next on
  // page 3 stay put. In landscape, Prev from page 2 gives page 1 with the same view, and a further
  // Prev is needed to reach buttons 0-7.
  const Step steps[] = {
      {"prev", 0, "0-3 next"},       {"next", 1, "4-7 prev next"},
      {"next", 2, "8-11 prev next"}, {"landscape", 2, "8-15 prev"},
      {"prev", 1, "8-15 prev"},      {"portrait", 1, "4-7 prev next"},
      {"landscape", 1, "8-15 prev"}, {"prev", 0, "0-7 next"},
      {"next", 1, "8-15 prev"},      {"portrait", 1, "4-7 prev next"},
      {"next", 2, "8-11 prev next"}, {"next", 3, "12-15 prev"},
      {"next", 3, "12-15 prev"},
  };
  int page = 0;
  bool landscape = false;
  for (const Step& s : steps) {
    const std::string action = s.action;
    if (action == "next") page = NextPackPage(page);
    if (action == "prev") page = PrevPackPage(page);
    if (action == "portrait") landscape = false;
    if (action == "landscape") landscape = true;
    EXPECT_EQ(page, s.page) << action;
    EXPECT_EQ(Describe(*PackPage(landscape, page)), s.view) << action << " to page " << page;
  }
}

TEST(PackButtonPosition, PortraitColumnLandscapeTwoColumns) {
  struct Case {
    int button;
    bool landscape;
    platform::Vec2 at;
  };
  // Landscape places a button by its slot in its group of eight: 14 is slot 6, so right column,
  // third row, {3, -2.28}. The rows are not evenly spaced, so the heights are written out. Button
  // 16 is past the last one and gets {0, 0}.
  const Case cases[] = {
      {0, false, {0, 1.78f}},  {5, false, {0, -0.24f}}, {15, false, {0, -4.28f}},
      {0, true, {-3, 1.78f}},  {3, true, {-3, -4.28f}}, {4, true, {3, 1.78f}},
      {9, true, {-3, -0.24f}}, {14, true, {3, -2.28f}}, {16, true, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackButtonPosition(c.button, c.landscape), c.at) << c.button;
  }
}

TEST(PackProgress, SumsAllFourSizesAndNamesThePack) {
  model::LevelPackData pack;
  pack.Levels5x5Count = 16;
  pack.Levels10x10Count = 32;
  pack.Levels15x15Count = 8;
  pack.Levels20x20Count = 4;
  pack.Levels5x5Completed = 3;
  pack.Levels20x20Completed = 4;
  // Completed is 3 + 4 = 7, the two unset sizes adding nothing, and total is 16 + 32 + 8 + 4 = 60.
  EXPECT_EQ(ProgressOf(pack), (PackProgress{7, 60}));
  EXPECT_EQ(ProgressOf(model::LevelPackData{}), (PackProgress{0, 0}));
  pack.Levels5x5Count = 0xFFFFFFFFu;  // corrupt counters stay in range
  EXPECT_GE(ProgressOf(pack).Total, 0);

  EXPECT_EQ(PackLabel(0), "Original Levels");
  EXPECT_EQ(PackLabel(1), "Level Pack 1");
  EXPECT_EQ(PackLabel(12), "Level Pack 12");
}

}  // namespace
}  // namespace shell
