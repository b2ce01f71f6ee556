// The tutorial's rules without a scene: the script of boards and the text fade.
#include <gtest/gtest.h>

#include "tutorial/text_fade.h"
#include "tutorial/tutorial_script.h"

namespace {

using tutorial::SolutionOf;
using tutorial::TextFade;
using tutorial::TutorialStepAt;

TEST(TutorialScript, SixStepsAndNothingOutside) {
  for (int step = 0; step < tutorial::kTutorialStepCount; ++step)
    EXPECT_NE(TutorialStepAt(step), nullptr) << step;
  EXPECT_EQ(TutorialStepAt(-1), nullptr);
  EXPECT_EQ(TutorialStepAt(6), nullptr);
}

TEST(TutorialScript, SolutionsAreReadRowByRowIntoColumnRowGrids) {
  // Step 4: rows 011 / 111 / 001.
  const model::Grid g = SolutionOf(*TutorialStepAt(4));
  ASSERT_EQ(g.Width(), 3);
  ASSERT_EQ(g.Height(), 3);
  const int expected[3][3] = {{0, 1, 1}, {1, 1, 1}, {0, 0, 1}};  // [row][column]
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g(c, r), expected[r][c]) << c << "," << r;

  // A one-row board is wide, not tall.
  const model::Grid one = SolutionOf(*TutorialStepAt(1));
  EXPECT_EQ(one.Width(), 5);
  EXPECT_EQ(one.Height(), 1);
  EXPECT_EQ(one(0, 0), 0);
  EXPECT_EQ(one(4, 0), 1);
}

float AlphaAfter(float seconds, int fps, bool second) {
  TextFade fade;
  const float dt = 1.0f / static_cast<float>(fps);
  for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(fps) + 0.5f); ++i)
    fade.Advance(dt);
  return second ? fade.Second.text.a : fade.First.text.a;
}

TEST(TextFade, EachLineWaitsItsDelayThenFadesAFixedSharePerFrame) {
  EXPECT_EQ(AlphaAfter(0.45f, 60, false), 0.0f);
  EXPECT_GT(AlphaAfter(0.6f, 60, false), 0.0f);
  // The second line starts about a second and a half in.
  EXPECT_EQ(AlphaAfter(1.45f, 60, true), 0.0f);
  EXPECT_GT(AlphaAfter(1.6f, 60, true), 0.0f);

  TextFade fade;
  fade.Text1Delay = -1.0f;
  fade.Advance(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(fade.First.text.a, 0.08f);
  EXPECT_FLOAT_EQ(fade.First.outline.r, 0.08f);  // outline goes to white
  EXPECT_FLOAT_EQ(fade.First.text.r, 0.0f);      // text goes to black
}

TEST(TextFade, IsFurtherAlongAtSixtyThanAtThirtyFramesPerSecond) {
  EXPECT_GT(AlphaAfter(1.0f, 60, false), AlphaAfter(1.0f, 30, false));
  EXPECT_GT(AlphaAfter(2.0f, 60, true), AlphaAfter(2.0f, 30, true));
}

}  // namespace
