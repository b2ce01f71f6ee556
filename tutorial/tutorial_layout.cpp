// The instruction lines per orientation: a landscape screen is lower, so its view shows more
// width than the lines need and they can take larger type.
#include "tutorial/tutorial_screen.h"

namespace tutorial {

void TutorialScreen::BuildLayout() {
  constexpr platform::Vec3 kPlain{1.0f, 1.0f, 1.0f};
  constexpr platform::Vec3 kLarger{1.25f, 1.25f, 1.0f};
  layout_.Add({TutorialText1, {0.2f, 4.4f, 0.0f}, kPlain, {0.2f, 4.2f, 0.0f}, kLarger})
      .Add({TutorialText2, {0.2f, 2.6f, 0.0f}, kPlain, {0.2f, 2.45f, 0.0f}, kLarger});
}

}  // namespace tutorial
