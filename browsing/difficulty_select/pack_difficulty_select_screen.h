#pragma once

#include "browsing/difficulty_select/size_select_screen.h"

namespace browsing {

// "PackDifficultySelect": the four sizes of the numbered pack chosen on the pack screen.
class PackDifficultySelectScreen : public SizeSelectScreen {
 public:
  void Awake() override;
  void Start() override;
};

}  // namespace browsing
