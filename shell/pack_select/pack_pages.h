#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"

namespace shell {

// Pack buttons in table order: the original set, then level packs 1..15.
inline constexpr int kPackButtonCount = 16;
inline constexpr int kLastPackPage = 3;

// Which pack buttons and page buttons a page shows.
struct PackPageView {
  std::array<bool, kPackButtonCount> Shown{};
  bool PrevShown = false;
  bool NextShown = false;

  friend bool operator==(const PackPageView&, const PackPageView&) = default;
};

// Portrait: four pages of four buttons. Landscape: two groups of eight, page 0 the first and
// pages 1 to 3 the second (so after a rotation from portrait page 2 the second group shows and
// it takes two Prev presses to reach the first). nullopt for a portrait page outside 0..3:
// the screen then keeps the visibility it has.
std::optional<PackPageView> PackPage(bool landscape, int page);

// The page buttons' steps, kept within 0..3.
int NextPackPage(int page);
int PrevPackPage(int page);

// World positions of the layout.
platform::Vec2 PackButtonPosition(int button, bool landscape);
platform::Vec2 PackHeadingPosition(bool landscape);
platform::Vec2 PackNextButtonPosition(bool landscape);
platform::Vec2 PackPrevButtonPosition(bool landscape);

}  // namespace shell
