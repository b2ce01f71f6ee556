#pragma once

#include "browsing/difficulty_select/size_select_screen.h"

namespace browsing {

// "DifficultySelect": the sizes of the original set (5 x 5, 10 x 10, 15 x 15; the scene's
// 20 x 20 button stays hidden) and the TUTORIAL button.
class DifficultySelectScreen : public SizeSelectScreen {
 public:
  DifficultySelectButton* TutorialButton = nullptr;

  void Awake() override;
  void Start() override;
};

}  // namespace browsing
