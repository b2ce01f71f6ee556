/*
 * Works out, from page number and orientation alone, which pack buttons show and where they stand.
 * It holds no state; the caller keeps the page and applies the results.
 */
#include "shell/pack_select/pack_pages.h"

namespace shell {

namespace {

constexpr int kPortraitPageSize = 4;
constexpr int kLandscapeGroupSize = 8;
constexpr std::array<float, kPortraitPageSize> kRowY{1.78f, -0.24f, -2.28f, -4.28f};

// Needs first + count to stay within kPackButtonCount, as the index is not checked. Portrait page
// 2 calls Run(8, 4, true, true) and shows buttons 8 to 11.
PackPageView Run(int first, int count, bool prev, bool next) {
  PackPageView view;
  for (int i = first; i < first + count; ++i) view.Shown[i] = true;
  view.PrevShown = prev;
  view.NextShown = next;
  return view;
}

}  // namespace

std::optional<PackPageView> PackPage(bool landscape, int page) {
  if (landscape) {
    // Landscape has an answer for every page number, so callers may dereference the result without
    // a check.
    return page == 0 ? Run(0, kLandscapeGroupSize, false, true)
                     : Run(kLandscapeGroupSize, kLandscapeGroupSize, true, false);
  }
  if (page < 0 || page > kLastPackPage) return std::nullopt;
  return Run(page * kPortraitPageSize, kPortraitPageSize, page > 0, page < kLastPackPage);
}

int NextPackPage(int page) {
  return page <= kLastPackPage - 1 ? page + 1 : page;
}
int PrevPackPage(int page) {
  return page > 0 ? page - 1 : page;
}

platform::Vec2 PackButtonPosition(int button, bool landscape) {
  if (button < 0 || button >= kPackButtonCount) return {};
  // Button 13 gives row 13 % 4 = 1, so y is -0.24; 13 / 4 = 3 is odd, so in landscape it stands
  // right, at x = 3.
  const float y = kRowY[button % kPortraitPageSize];
  if (!landscape) return {0.0f, y};
  // Landscape columns: originals and packs 1-3 left, 4-7 right, 8-11 left, 12-15 right.
  const bool left = (button / kPortraitPageSize) % 2 == 0;
  return {left ? -3.0f : 3.0f, y};
}

platform::Vec2 PackHeadingPosition(bool landscape) {
  return landscape ? platform::Vec2{-6.85f, 3.48f} : platform::Vec2{-1.07f, 3.48f};
}

platform::Vec2 PackNextButtonPosition(bool landscape) {
  return {landscape ? 4.25f : 1.75f, -6.69f};
}

platform::Vec2 PackPrevButtonPosition(bool landscape) {
  return {landscape ? -4.25f : -1.75f, -6.69f};
}

}  // namespace shell
