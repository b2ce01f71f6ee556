// The widget templates as a scene uses them: texts written once reach all seven places, the
// theme colours and orders land, the progress bar counts.
#include <string>

#include "browsing/widgets/page_buttons.h"
#include "browsing/widgets/progress_bar.h"
#include "browsing/widgets/register.h"
#include "screen_fixture.h"
#include "shell/widgets/register.h"
#include "shell/widgets/return_button.h"

namespace {

using model::ApplicationModel;

// Objects without a name are found under their template's name, such as BackButton or NextButton,
// while Title, Play and Bar use the name given here. A child called "Text" fills in the template's
// own text instead of adding another. PrevButton starts inactive, which the page button test
// depends on.
constexpr const char* kScene = R"({"objects": [
  {"template": "BackButton", "position": [-3, -8]},
  {"template": "BoldLabel", "name": "Title", "position": [0, 6], "children": [
    {"name": "Text", "text": {"text": "PICK A SIZE", "font": "DejaVuSans-Bold", "size": 0.7}}]},
  {"template": "LabelColored", "children": [
    {"name": "Text", "text": {"text": "EASY", "font": "DejaVuSans-Bold", "size": 0.8,
                              "color": "#ffee00"}}]},
  {"template": "SimpleButton", "name": "Play", "tag": "MainMenuButton", "position": [0, 2]},
  {"template": "ProgressBar", "name": "Bar", "position": [0, -2]},
  {"template": "NextButton", "position": [3, -6]},
  {"template": "PrevButton", "position": [-3, -6], "active": false}]})";

// Every test starts from the same freshly opened scene and a known theme, so the expected colours
// can be read back from ApplicationModel.
class WidgetTemplates : public screen_test::ScreenFixture {
 protected:
  // Both sets are needed: the scene mixes the shell's return button with the page buttons and
  // progress bar from browsing.
  void Register(platform::BehaviourRegistry& registry) override {
    shell::RegisterWidgets(registry);
    browsing::RegisterWidgets(registry);
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    // The colours are set before the scene opens so that widgets find them when they start. All
    // four differ, so a widget that takes the wrong one is caught.
    ApplicationModel::TileColor = {0.2f, 0.4f, 0.6f, 1.0f};
    ApplicationModel::BorderColor = {0.8f, 0.8f, 0.9f, 1.0f};
    ApplicationModel::BorderDarkColor = {0.1f, 0.1f, 0.2f, 1.0f};
    ApplicationModel::TextColor = {1.0f, 1.0f, 0.5f, 1.0f};
    OpenSceneText(kScene, "DifficultySelect");
  }
  // The seven are the text itself and its six outline copies, the children Border1 to Border6.
  void ExpectSeven(const std::string& text, const std::string& path) {
    EXPECT_EQ(TextOf(path), text) << path;
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(TextOf(path + "/Border" + std::to_string(i)), text) << path << " copy " << i;
  }
  // The path must lead to an object with a sprite, as neither step is checked for null.
  platform::Color SpriteColor(const std::string& path) {
    return Find(path)->GetSprite()->Color();
  }
};

TEST_F(WidgetTemplates, OutlinedTextsAreWrittenOnceAndCopiedIntoTheOutline) {
  ExpectSeven("BACK", "BackButton/Text");
  ExpectSeven("PICK A SIZE", "Title/Text");
  ExpectSeven("EASY", "LabelColored/Text");
  ExpectSeven(">", "NextButton/Text");
  // The size is given only on the Title's text, so finding 0.7 on a copy shows that more than the
  // string is carried over.
  EXPECT_FLOAT_EQ(Find("Title/Text/Border3")->GetText()->Size(), 0.7f);
}

TEST_F(WidgetTemplates, LabelsTakeTheirOrdersAndColours) {
  struct Case {
    const char* text;
    // In every row the copies lie one order below their text, so the outline is drawn behind it.
    int order, copyOrder;
    platform::Color color, copyColor;
  };
  const platform::Color white = platform::Color::White();
  // LabelColored gives its own colour in the scene, "#ffee00", so green is 0xee / 255, or 238 /
  // 255. Title gives none and must take the theme's TextColor.
  const Case cases[] = {
      {"BackButton/Text", 6, 5, white, ApplicationModel::BorderDarkColor},
      {"Title/Text", 6, 5, ApplicationModel::TextColor, ApplicationModel::BorderColor},
      {"LabelColored/Text", 6, 5, {1.0f, 0xee / 255.0f, 0.0f, 1.0f},
       ApplicationModel::BorderDarkColor},
      {"NextButton/Text", 6, 5, white, ApplicationModel::BorderDarkColor},
      {"Bar/Text", 10, 9, white, platform::Color::Black()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // One copy stands for all six here.
    const std::string copy = std::string(c.text) + "/Border4";
    EXPECT_EQ(Find(c.text)->GetText()->Order(), c.order);
    EXPECT_EQ(Find(copy)->GetText()->Order(), c.copyOrder);
    EXPECT_EQ(Find(c.text)->GetText()->Color(), c.color);
    EXPECT_EQ(Find(copy)->GetText()->Color(), c.copyColor);
  }
}

TEST_F(WidgetTemplates, SimpleButtonsShowThePressedColourOnlyWhilePressed) {
  EXPECT_EQ(SpriteColor("BackButton/Background"), ApplicationModel::TileColor);
  EXPECT_EQ(SpriteColor("BackButton/Border"), ApplicationModel::BorderColor);
  EXPECT_EQ(SpriteColor("LabelColored/Background"), ApplicationModel::TileColor);
  EXPECT_EQ(SpriteColor("LabelColored/BorderDark"), ApplicationModel::BorderDarkColor);
  ui::PressTarget* back = ui::FindPressTarget(Find("BackButton"), "ReturnButton");
  ASSERT_NE(back, nullptr);
  // The flag is set directly, without a pointer event, and the colour follows on the next frame,
  // so each change needs a Frames call before it is checked.
  back->Pressed = true;
  Frames(1);
  EXPECT_EQ(SpriteColor("BackButton/Background"), ApplicationModel::BorderDarkColor);
  back->Pressed = false;
  Frames(1);
  EXPECT_EQ(SpriteColor("BackButton/Background"), ApplicationModel::TileColor);
}

TEST_F(WidgetTemplates, PageButtonsRecordWhetherTheyAreShown) {
  auto* next = BehaviourOf<browsing::NextButton>("NextButton");
  auto* prev = BehaviourOf<browsing::PrevButton>("PrevButton");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(prev, nullptr);
  // Nothing has called Show yet, so these values come from whether each object is active in the
  // scene.
  EXPECT_TRUE(next->Visible);
  EXPECT_FALSE(prev->Visible);
  // Show must change the recorded flag and the object's active state together.
  prev->Show(true);
  EXPECT_TRUE(prev->Visible);
  EXPECT_TRUE(Find("PrevButton")->ActiveSelf());
}

TEST_F(WidgetTemplates, TheProgressBarCountsAndFillsFromItsFullWidth) {
  auto* bar = BehaviourOf<browsing::ProgressBar>("Bar");
  ASSERT_NE(bar, nullptr);
  // Max is the background's x scale when full, not the maximum count passed to Set. It is read
  // before the first Set, and a zero here would make every fill check below meaningless.
  const float full = bar->Max;
  ASSERT_GT(full, 0.0f);
  struct Case {
    float value, max;
    const char* line;
    float fill;  // fraction of a full bar
  };
  // The rows cover a part fill (7 / 40 is 17.50%), a full bar, where "(DONE)" replaces the
  // percentage, an empty bar, and a fraction, which prints as "2.5" while whole numbers carry no
  // decimals.
  const Case cases[] = {
      {7, 40, "7 / 40    [17.50%]", 0.175f},
      {40, 40, "40 / 40  (DONE)", 1.0f},
      {0, 12, "0 / 12    [0.00%]", 0.0f},
      {2.5f, 10, "2.5 / 10    [25.00%]", 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    bar->Set(c.value, c.max);
    ExpectSeven(c.line, "Bar/Text");
    EXPECT_NEAR(Find("Bar/Background")->LocalScale().x, c.fill * full, 1e-5f);
  }
  // No maximum: the bar stays as it was.
  bar->Set(3, 0);
  // These are the values of the loop's last case, so a case added after it changes what is
  // expected here.
  EXPECT_EQ(TextOf("Bar/Text"), "2.5 / 10    [25.00%]");
  EXPECT_NEAR(Find("Bar/Background")->LocalScale().x, 0.25f * full, 1e-5f);
}

}  // namespace
