/*
 * Checks how scene objects place themselves, are found and become inactive, and what their
 * sprites, sounds, animators and meshes report. A test builds a small hierarchy through the
 * fixture's engine and reads the results straight back. Only the sound test runs a frame, because
 * a clip's playing time passes with the engine's frames.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "temp_data.h"

namespace platform {
namespace {

class SceneObjectTest : public ::testing::Test {
 protected:
  testing::TempData data;
  MemoryLog log;
  // Members are built in this order and destroyed in reverse, so the folder and the log exist
  // before the engine is given them and outlast it.
  Engine engine{data.Root(), log};
};

TEST_F(SceneObjectTest, WorldTransformCombinesEveryAncestor) {
  SceneObject& root = engine.CreateObject("root");
  root.SetLocalPosition({1, 2, 0});
  root.SetLocalScale({2, 3, 1});
  SceneObject& child = engine.CreateObject("child", &root);
  child.SetLocalPosition({1, 1, 0});
  child.SetLocalScale({0.5f, 2, 1});
  // The local position goes through the parent's scale, then its position: x = 1 + 2 * 1 = 3 and y
  // = 2 + 3 * 1 = 5. Scales multiply: 2 * 0.5 = 1 and 3 * 2 = 6.
  EXPECT_EQ(child.Position(), (Vec3{3, 5, 0}));
  EXPECT_EQ(child.WorldScale(), (Vec3{1, 6, 1}));
  // Setting a world position solves for the local one: (5 - 1) / 2 = 2 and (8 - 2) / 3 = 2.
  child.SetPosition({5, 8, 0});
  EXPECT_EQ(child.LocalPosition(), (Vec3{2, 2, 0}));
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
  SceneObject& a = engine.CreateObject("a");
  a.SetLocalPosition({10, 0, 0});
  a.SetLocalScale({2, 2, 1});
  SceneObject& b = engine.CreateObject("b");
  b.SetLocalPosition({4, 4, 0});
  // By default the world position is kept and the local one recomputed: (4 - 10) / 2 = -3 and 4 /
  // 2 = 2.
  ASSERT_TRUE(b.SetParent(&a));
  EXPECT_EQ(b.Position(), (Vec3{4, 4, 0}));
  EXPECT_EQ(b.LocalPosition(), (Vec3{-3, 2, 0}));
  SceneObject& c = engine.CreateObject("c");
  c.SetLocalPosition({1, 1, 0});
  // With false the local (1, 1, 0) is kept and now read in the parent's space, so the object moves
  // to 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  ASSERT_TRUE(c.SetParent(&a, false));
  EXPECT_EQ(c.Position(), (Vec3{12, 2, 0}));
  // A cycle is refused.
  EXPECT_FALSE(a.SetParent(&b));
  EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(SceneObjectTest, FindsByNameByChildNameAndByPath) {
  SceneObject& canvas = engine.CreateObject("Canvas");
  SceneObject& panel = engine.CreateObject("ClearDataPanel", &canvas);
  SceneObject& text = engine.CreateObject("Text", &panel);
  SceneObject& other = engine.CreateObject("Text");
  EXPECT_EQ(engine.Find("Canvas"), &canvas);
  EXPECT_EQ(engine.Find("Text"), &text);  // first in scene order
  EXPECT_EQ(engine.Find("Canvas/ClearDataPanel/Text"), &text);
  EXPECT_EQ(canvas.FindChild("ClearDataPanel"), &panel);
  EXPECT_EQ(canvas.FindChild("ClearDataPanel/Text"), &text);
  EXPECT_EQ(canvas.FindChild("Text"), nullptr);  // not a direct child
  EXPECT_EQ(engine.Find("Canvas/Missing"), nullptr);
  EXPECT_EQ(engine.Find(""), nullptr);
  panel.SetActive(false);
  EXPECT_EQ(engine.Find("Canvas/ClearDataPanel"), &panel);  // inactive objects are found
  // Lookups notice the destruction at once: no frame runs before the next two checks.
  text.Destroy();
  EXPECT_EQ(engine.Find("Text"), &other);
  EXPECT_EQ(panel.FindChild("Text"), nullptr);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b", &a);
  EXPECT_TRUE(b.ActiveInHierarchy());
  a.SetActive(false);
  // An object's own flag and the combined answer are separate: switching the parent off leaves the
  // child's flag set.
  EXPECT_TRUE(b.ActiveSelf());
  EXPECT_FALSE(b.ActiveInHierarchy());
}

TEST_F(SceneObjectTest, SpriteBoundsUseSizePivotAndScale) {
  auto picture = std::make_shared<Picture>(200, 100);
  SceneObject& o = engine.CreateObject("o");
  o.SetLocalPosition({1, 1, 0});
  o.SetLocalScale({2, 1, 1});
  SpriteRenderer& s = o.AddSprite();
  s.SetSprite(MakeSprite(picture, {0.0f, 1.0f}, 100.0f));  // top-left pivot, 2 x 1 units
  Bounds b = s.WorldBounds();
  // The width is 200 / 100 * 2 = 4 units and the height 100 / 100 * 1 = 1. The top-left pivot sits
  // at (1, 1), so the box reaches right to x = 5 and down to y = 0.
  EXPECT_EQ(b.Min(), (Vec3{1, 0, 0}));
  EXPECT_EQ(b.Max(), (Vec3{5, 1, 0}));
}

TEST_F(SceneObjectTest, MakeSpriteFallsBackOnBadValues) {
  EXPECT_EQ(MakeSprite(nullptr, {0.5f, 0.5f}, 100.0f), nullptr);
  auto picture = std::make_shared<Picture>(10, 20);
  // Zero pixels per unit would give the sprite no usable size, so 100 takes its place.
  auto sprite = MakeSprite(picture, {0.5f, 0.5f}, 0.0f);
  ASSERT_NE(sprite, nullptr);
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f);
  // The rectangle is cut to the 10 x 20 picture, which leaves 10 - 5 = 5 pixels across and 20 - 15
  // = 5 down.
  auto clipped = MakeSprite(picture, Rect{5, 15, 100, 100}, {0.5f, 0.5f}, 10.0f);
  EXPECT_EQ(clipped->rect, (Rect{5, 15, 5, 5}));
}

TEST_F(SceneObjectTest, SoundSourcesQueueTheirClipAndReportItsLength) {
  auto clip = std::make_shared<SoundClip>();
  clip->sampleRate = 1000;
  clip->samples.resize(250);
  SceneObject& o = engine.CreateObject("Button");
  // This source never gets a clip. Its reference is used again after a second source is added, so
  // adding one must not move the others.
  SoundSource& silent = o.AddSoundSource();
  SoundSource& click = o.AddSoundSource();
  click.SetClip(clip);
  EXPECT_EQ(o.SoundSourceCount(), 2);
  EXPECT_EQ(o.GetSoundSource(1), &click);
  EXPECT_EQ(o.GetSoundSource(2), nullptr);
  // The length is samples over rate, 250 / 1000 = 0.25 s, and 0 without a clip.
  EXPECT_FLOAT_EQ(click.ClipLength(), 0.25f);
  EXPECT_FLOAT_EQ(silent.ClipLength(), 0.0f);
  // Playing without a clip queues nothing, so the single event below comes from the other source.
  silent.Play();
  click.Play();
  ASSERT_EQ(engine.Sounds().Events().size(), 1u);
  EXPECT_EQ(engine.Sounds().Events()[0].clip, clip);
  EXPECT_EQ(engine.Sounds().Events()[0].sourceObject, "Button");
  EXPECT_TRUE(click.IsPlaying());
  InputSnapshot in;
  // One frame of 0.3 s outlasts the 0.25 s clip.
  in.deltaTime = 0.3f;
  engine.RunFrame(in);
  EXPECT_FALSE(click.IsPlaying());
}

TEST_F(SceneObjectTest, AnimationTriggersAreRecorded) {
  SceneObject& parent = engine.CreateObject("Buttons");
  SceneObject& undo = engine.CreateObject("UndoButton", &parent);
  // Both ways of firing reach the same record, kept under the object's path from its root, so the
  // count is 2.
  undo.GetAnimator().SetTrigger("Clicked");
  undo.SetTrigger("Clicked");
  EXPECT_EQ(engine.Animations().Count("Buttons/UndoButton", "Clicked"), 2);
  EXPECT_EQ(engine.Animations().Count("Buttons/UndoButton", "Other"), 0);
}

// Every filled tile fires a trigger: a long session on one board must not keep them all.
TEST_F(SceneObjectTest, TheTriggerRecordStaysBoundedAndKeepsTheLatest) {
  SceneObject& tile = engine.CreateObject("Tile");
  const std::size_t fired = 10 * platform::AnimationLog::kKept;
  // The last firing alone has its own name, which lets the checks below tell that the newest entry
  // survived the trimming.
  for (std::size_t i = 0; i < fired; ++i) tile.SetTrigger(i + 1 == fired ? "Last" : "Fill");
  EXPECT_LE(engine.Animations().Records().size(), 2 * platform::AnimationLog::kKept);
  EXPECT_GE(engine.Animations().Records().size(), platform::AnimationLog::kKept);
  EXPECT_EQ(engine.Animations().Records().back().trigger, "Last");
  EXPECT_EQ(engine.Animations().Count("Tile", "Last"), 1);
}

TEST_F(SceneObjectTest, MeshColourPropertyIsUnderscoreColorOnly) {
  MeshRenderer& m = engine.CreateObject("hills").AddMesh();
  m.SetColor("_Color", {0.5f, 0.25f, 0.125f, 1.0f});
  // An unknown property is ignored on writing and reads as white; the value written here is not
  // white, so a stored one would show.
  m.SetColor("_Other", {0, 0, 0, 0});
  EXPECT_EQ(m.GetColor("_Color"), (Color{0.5f, 0.25f, 0.125f, 1.0f}));
  EXPECT_EQ(m.Color(), (Color{0.5f, 0.25f, 0.125f, 1.0f}));
  EXPECT_EQ(m.GetColor("_Other"), Color::White());
}

}  // namespace
}  // namespace platform
