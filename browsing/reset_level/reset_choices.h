#pragma once

#include <string_view>

namespace browsing {

// Labels the dialog's buttons act on: RESTART drops the saved board, VIEW SOLUTION opens the
// level in view-solution mode, any other label just opens the level.
inline constexpr std::string_view kRestartLabel = "RESTART";
inline constexpr std::string_view kViewSolutionLabel = "VIEW SOLUTION";
inline constexpr std::string_view kContinueLabel = "CONTINUE";
inline constexpr std::string_view kPlayLabel = "PLAY";

// What the reset-level dialog offers for a level. A saved board wins over a solved mark: the
// player is offered to restart or continue it. A solved level without one can be viewed or
// played again.
struct ResetChoices {
  bool Restart = false;
  bool ViewSolution = false;
  std::string_view OpenLabel = kPlayLabel;  // the label of "NoButton"
  friend bool operator==(const ResetChoices&, const ResetChoices&) = default;
};

inline ResetChoices ChoicesFor(bool hasSavedBoard, bool solved) {
  if (hasSavedBoard) return {true, false, kContinueLabel};
  return {false, solved, kPlayLabel};
}

}  // namespace browsing
