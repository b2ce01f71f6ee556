// The outlined label keeps its seven texts together.
#include <string>

#include "screen_fixture.h"
#include "ui/outlined_label.h"

namespace {

// Only the main text has words, a font and a size; the six copies give just an order and an
// offset. Whatever a copy shows beyond that must have come from the label under test.
constexpr const char* kScene = R"({"objects": [
  {"name": "Label", "children": [
    {"name": "Text", "text": {"text": "HELLO", "font": "DejaVuSans-Bold", "size": 0.8},
     "children": [
       {"name": "Border1", "position": [0.05, 0.03], "text": {"order": 1}},
       {"name": "Border2", "position": [0, 0.06], "text": {"order": 1}},
       {"name": "Border3", "position": [-0.05, 0.03], "text": {"order": 1}},
       {"name": "Border4", "position": [-0.05, -0.03], "text": {"order": 1}},
       {"name": "Border5", "position": [0, -0.06], "text": {"order": 1}},
       {"name": "Border6", "position": [0.05, -0.03], "text": {"order": 1}}]}]}]})";

class OutlinedLabelTest : public screen_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The scene has to be open before Bind, which is handed the text object found in it.
    OpenSceneText(kScene, "LabelTest");
    label.Bind(Find("Label/Text"));
  }
  // Checks the words on all seven texts, but the size on the six copies only.
  void ExpectAllSeven(const std::string& text, float size) {
    EXPECT_EQ(TextOf("Label/Text"), text);
    for (int i = 1; i <= 6; ++i) {
      const std::string copy = "Label/Text/Border" + std::to_string(i);
      EXPECT_EQ(TextOf(copy), text) << copy;
      EXPECT_FLOAT_EQ(Find(copy)->GetText()->Size(), size) << copy;
    }
  }
  ui::OutlinedLabel label;
};

TEST_F(OutlinedLabelTest, TheTextWrittenOnceReachesAllSixCopies) {
  ASSERT_EQ(label.CopyCount(), 6);
  label.CopyTextToOutline();
  ExpectAllSeven("HELLO", 0.8f);
  EXPECT_EQ(Find("Label/Text/Border4")->GetText()->Font(), "DejaVuSans-Bold");
}

TEST_F(OutlinedLabelTest, SettingTheTextWritesAllSeven) {
  label.CopyTextToOutline();
  label.SetText("LEVEL 12");
  ExpectAllSeven("LEVEL 12", 0.8f);
}

TEST_F(OutlinedLabelTest, OrdersAndColoursSplitBetweenTextAndOutline) {
  label.SetOrders(6, 5);
  label.SetColors(platform::Color::White(), platform::Color::Black());
  // The order 6 goes to the text and 5 to its copies; the colours split the same way.
  EXPECT_EQ(Find("Label/Text")->GetText()->Order(), 6);
  EXPECT_EQ(Find("Label/Text/Border6")->GetText()->Order(), 5);
  EXPECT_EQ(Find("Label/Text/Border2")->GetText()->Color(), platform::Color::Black());
}

TEST_F(OutlinedLabelTest, GlyphScalingMovesTheCopiesWithTheText) {
  label.CopyTextToOutline();
  // BindScale comes after the copying and before SetScale. Doubling then takes the copies' size
  // from 0.8 to 1.6 and the offset of Border2 from 0.06 to 0.12, so the outline keeps its
  // proportion to the glyphs.
  label.BindScale();
  label.SetScale(2.0f);
  ExpectAllSeven("HELLO", 1.6f);
  EXPECT_FLOAT_EQ(Find("Label/Text/Border2")->LocalPosition().y, 0.12f);
}

}  // namespace
