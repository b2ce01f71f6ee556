/*
 * Checks the list of draw commands the engine produces for a frame. Tests create objects with
 * sprites, texts, meshes or outlines, call RunFrame, and then read Frame. A command holds a kind
 * and an index into either the quads or the texts, so the drawing sequence comes from the commands
 * and not from the order of those two arrays. Drawn turns that sequence into short strings for
 * comparison.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "temp_data.h"

namespace platform {
namespace {

class RenderListTest : public ::testing::Test {
 protected:
  SceneObject& SpriteObject(const char* name, int order) {
    SceneObject& o = engine.CreateObject(name);
    SpriteRenderer& s = o.AddSprite();
    // 100 pixels at 100 pixels per unit give a sprite of 1 x 1 unit, centred on the object.
    s.SetSprite(MakeSprite(picture, {0.5f, 0.5f}, 100.0f, name));
    s.SetOrder(order);
    return o;
  }
  // The drawing sequence as "q:<picture name>" / "t:<text>".
  std::vector<std::string> Drawn() const {
    std::vector<std::string> out;
    // Frame holds the result of the last RunFrame, so a test must run a frame before it calls
    // Drawn.
    const RenderList& list = engine.Frame();
    for (const RenderCommand& c : list.commands) {
      if (c.kind == RenderCommand::Kind::Text) {
        out.push_back("t:" + std::string(list.texts[c.index].text));
      } else {
        const RenderQuad& q = list.quads[c.index];
        // A quad with a picture is written with its order, such as "q:-3"; one without a picture
        // becomes "solid".
        out.push_back(q.picture ? "q:" + std::to_string(q.order) : "solid");
      }
    }
    return out;
  }

  testing::TempData data;
  MemoryLog log;
  Engine engine{data.Root(), log};
  std::shared_ptr<Picture> picture = std::make_shared<Picture>(100, 100);
};

TEST_F(RenderListTest, SortedByDrawingOrderWithTiesInSceneOrder) {
  SpriteObject("a", 2);
  SceneObject& label = engine.CreateObject("label");
  TextRenderer& t = label.AddText();
  t.SetText("first");
  t.SetOrder(1);
  SpriteObject("b", -3);
  SceneObject& label2 = engine.CreateObject("label2");
  label2.AddText().SetText("second");
  label2.GetText()->SetOrder(1);
  engine.RunFrame({});
  // Orders by creation are 2, 1, -3, 1. Sorting gives -3, 1, 1, 2, and the two texts with order 1
  // keep the order in which their objects were created.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"q:-3", "t:first", "t:second", "q:2"}));
}

TEST_F(RenderListTest, HiddenInactiveDestroyedAndEmptyPartsAreNotDrawn) {
  // Each object up to "shown" drops out for a different reason: invisible renderer, inactive
  // object, destroyed before the first frame, renderer without a sprite, text without characters.
  SpriteObject("hidden", 1).GetSprite()->SetVisible(false);
  SpriteObject("inactive", 2).SetActive(false);
  SpriteObject("destroyed", 3).Destroy();
  engine.CreateObject("noSprite").AddSprite();
  engine.CreateObject("emptyText").AddText();
  SpriteObject("shown", 4);
  engine.RunFrame({});
  EXPECT_EQ(Drawn(), std::vector<std::string>{"q:4"});
}

TEST_F(RenderListTest, QuadCarriesCornersTintUvAndFilter) {
  auto sheet = std::make_shared<Picture>(200, 100, FilterMode::Bilinear);
  SceneObject& o = engine.CreateObject("o");
  o.SetLocalPosition({1, 1, 0});
  o.SetLocalScale({2, 2, 1});
  SpriteRenderer& s = o.AddSprite();
  // The rectangle is the right half of a 200 x 100 sheet, so uv starts at 100 / 200 = 0.5 and is
  // 0.5 wide. Its 100 pixels make 1 unit, doubled by the scale: a 2 x 2 quad centred on (1, 1),
  // with corners from (0, 0) to (2, 2).
  s.SetSprite(MakeSprite(sheet, Rect{100, 0, 100, 100}, {0.5f, 0.5f}, 100.0f));
  s.SetColor({1, 0, 0, 0.5f});
  engine.RunFrame({});
  ASSERT_EQ(engine.Frame().quads.size(), 1u);
  const RenderQuad& q = engine.Frame().quads[0];
  EXPECT_EQ(q.picture, sheet.get());
  EXPECT_EQ(q.corners[0], (Vec2{0, 0}));
  EXPECT_EQ(q.corners[2], (Vec2{2, 2}));
  EXPECT_EQ(q.uv, (Rect{0.5f, 0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(q.tint, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(q.filter, FilterMode::Bilinear);
}

TEST_F(RenderListTest, TextRunCarriesItsLayoutInputs) {
  SceneObject& parent = engine.CreateObject("p");
  parent.SetLocalScale({0.5f, 0.5f, 1});
  SceneObject& o = engine.CreateObject("label", &parent);
  o.SetLocalPosition({2, 4, 0});
  TextRenderer& t = o.AddText();
  t.SetText("LEVEL 1");
  t.SetFont("bold");
  t.SetSize(0.8f);
  t.SetAlignment(TextAlignment::Right);
  t.SetColor(Color::Black());
  engine.RunFrame({});
  ASSERT_EQ(engine.Frame().texts.size(), 1u);
  const RenderText& r = engine.Frame().texts[0];
  EXPECT_EQ(r.text, "LEVEL 1");
  EXPECT_EQ(r.font, "bold");
  EXPECT_FLOAT_EQ(r.size, 0.8f);
  // The parent's scale travels separately and is not multiplied into the size, which stays 0.8.
  // The anchor does include it: (2, 4) * 0.5 = (1, 2).
  EXPECT_EQ(r.scale, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(r.anchor, (Vec2{1, 2}));
  EXPECT_EQ(r.alignment, TextAlignment::Right);
}

TEST_F(RenderListTest, MeshQuadUsesItsTextureAndColourProperty) {
  auto texture = std::make_shared<Picture>(4, 4);
  SceneObject& o = engine.CreateObject("hills");
  MeshRenderer& m = o.AddMesh();
  m.SetTexture(texture);
  // The quad's tint is taken from the property with this name.
  m.SetColor("_Color", {0, 1, 0, 1});
  m.SetSize({4, 2});
  m.SetOrder(-11);
  engine.RunFrame({});
  ASSERT_EQ(engine.Frame().quads.size(), 1u);
  const RenderQuad& q = engine.Frame().quads[0];
  EXPECT_EQ(q.picture, texture.get());
  EXPECT_EQ(q.tint, (Color{0, 1, 0, 1}));
  EXPECT_EQ(q.order, -11);
  EXPECT_EQ(q.Size(), (Vec2{4, 2}));
}

TEST_F(RenderListTest, OutlineEffectDrawsFourShiftedCopiesBeneathSpriteAndText) {
  SceneObject& o = engine.CreateObject("label");
  o.SetLocalScale({2, 2, 1});
  SpriteRenderer& s = o.AddSprite();
  s.SetSprite(MakeSprite(picture, {0.5f, 0.5f}, 100.0f));
  s.SetColor({1, 1, 1, 0.5f});
  o.AddText().SetText("OK");
  OutlineEffect& e = o.AddOutline();
  e.SetColor({0, 0, 1, 1});
  e.SetDistance({0.25f, 0.5f});
  engine.RunFrame({});
  const RenderList& list = engine.Frame();
  // Four outline copies and the sprite itself, then four copies and the text: 5 + 5 = 10 commands.
  // Each group of copies comes directly before its original, so the original covers them.
  ASSERT_EQ(list.commands.size(), 10u);
  std::vector<Vec2> quadCentres;
  for (int i = 0; i < 4; ++i) {
    const RenderCommand& c = list.commands[static_cast<std::size_t>(i)];
    ASSERT_EQ(c.kind, RenderCommand::Kind::Quad);
    const RenderQuad& q = list.quads[c.index];
    EXPECT_EQ(q.tint, (Color{0, 0, 1, 0.5f}));  // the sprite's alpha carries over
    quadCentres.push_back(q.Center());
  }
  // The distance is scaled with the object: (0.25, 0.5) * 2 = (0.5, 1), applied with all four sign
  // combinations. The comparison also fixes the order of the copies.
  std::vector<Vec2> expected = {{0.5f, 1}, {-0.5f, 1}, {0.5f, -1}, {-0.5f, -1}};
  EXPECT_EQ(quadCentres, expected);
  EXPECT_EQ(list.quads[list.commands[4].index].tint, (Color{1, 1, 1, 0.5f}));
  for (int i = 5; i < 9; ++i) {
    const RenderCommand& c = list.commands[static_cast<std::size_t>(i)];
    ASSERT_EQ(c.kind, RenderCommand::Kind::Text);
    // The text is opaque white, so the outline colour keeps its full alpha here.
    EXPECT_EQ(list.texts[c.index].color, (Color{0, 0, 1, 1}));
  }
  EXPECT_EQ(list.texts[list.commands[9].index].color, Color::White());
  EXPECT_EQ(list.texts[list.commands[9].index].anchor, (Vec2{0, 0}));

  // A disabled outline leaves just the sprite and the text.
  e.SetEnabled(false);
  engine.RunFrame({});
  EXPECT_EQ(engine.Frame().commands.size(), 2u);
}

TEST_F(RenderListTest, ListKeepsItsCapacityAcrossFrames) {
  for (int i = 0; i < 50; ++i) SpriteObject("s", i % 7);
  engine.RunFrame({});
  // The addresses are compared after a second, identical frame. A changed one would mean the
  // vectors were reallocated instead of cleared and refilled.
  const auto* quads = engine.Frame().quads.data();
  const auto* commands = engine.Frame().commands.data();
  engine.RunFrame({});
  EXPECT_EQ(engine.Frame().quads.data(), quads);
  EXPECT_EQ(engine.Frame().commands.data(), commands);
}

}  // namespace
}  // namespace platform
