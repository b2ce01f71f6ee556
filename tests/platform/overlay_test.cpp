/*
 * Checks that a canvas overlay takes pointer presses before the scene does and is drawn on top of
 * it. SetUp builds a scene object that counts presses and a canvas panel with two buttons; the tap
 * tests then play scripted pointer frames and compare click counts with the presses that got
 * through. Points are given in canvas units and turned into pixels by Screen, so its constants
 * depend on the camera and canvas settings in SetUp.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "temp_data.h"

namespace platform {
namespace {

// Counts the presses the scene's behaviours get to see.
class PressCounter : public Behaviour {
 public:
  // The behaviour is moved into its object, so the count is a static that tests can read without a
  // pointer to it. It outlives a test, which is why SetUp zeroes it.
  static int& Presses() {
    static int presses = 0;
    return presses;
  }
  void Update() override {
    if (Engine().Input().pointerDown) ++Presses();
  }
};

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PressCounter::Presses() = 0;
    engine.MainCamera().SetScreenSize(1080, 1920);  // size 5: one canvas unit is 0.1 world
    engine.Behaviours().Register<PressCounter>("PressCounter");
    SceneObject& scene = engine.CreateObject("Scene");
    scene.AddBehaviour(std::make_unique<PressCounter>());
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddCanvas().SetReferenceHeight(100.0f);
    panel = &engine.CreateObject("ClearDataPanel", &canvas);
    // 8 pixels at 0.2 pixels per unit make 8 / 0.2 = 40 units, so the centred panel covers -20 to
    // 20 on both axes.
    panel->AddSprite().SetSprite(MakeSprite(std::make_shared<Picture>(8, 8), {0.5f, 0.5f}, 0.2f));
    panel->GetSprite()->SetOrder(-50);  // 40 x 40 canvas units
    continueButton = &engine.CreateObject("ContinueButton", panel);
    continueButton->SetLocalPosition({-10, 0, 0});
    continueButton->AddButton().SetSize({10, 5});
    continueButton->GetButton()->SetOnClick([this] { ++continueClicks; });
    cancelButton = &engine.CreateObject("CancelButton", panel);
    cancelButton->SetLocalPosition({10, 0, 0});
    cancelButton->AddButton().SetSize({10, 5});
    cancelButton->GetButton()->SetOnClick([this] { ++cancelClicks; });
  }

  // Screen pixels of a canvas point: 19.2 pixels per canvas unit, centre (540, 960).
  static Vec2 Screen(float cx, float cy) { return {540.0f + cx * 19.2f, 960.0f + cy * 19.2f}; }

  // Plays press, hold and release as three frames. pointerDown is true in the first one only, so a
  // tap adds at most one to Presses, and the pointer moves to the release point in the last frame.
  void Tap(Vec2 down, Vec2 up) {
    InputSnapshot in;
    in.pointerDown = in.pointerHeld = true;
    in.pointerPosition = down;
    engine.RunFrame(in);
    in.pointerDown = false;
    engine.RunFrame(in);
    in.pointerHeld = false;
    in.pointerUp = true;
    in.pointerPosition = up;
    engine.RunFrame(in);
  }

  testing::TempData data;
  MemoryLog log;
  // Built from data and log, so it must be declared after them; reverse destruction then ends it
  // first.
  Engine engine{data.Root(), log};
  SceneObject* panel = nullptr;
  SceneObject* continueButton = nullptr;
  SceneObject* cancelButton = nullptr;
  int continueClicks = 0;
  int cancelClicks = 0;
};

TEST_F(OverlayTest, ClickOnAButtonRunsItsHandlerAndHidesThePressFromTheScene) {
  Tap(Screen(-10, 0), Screen(-11, 1));
  EXPECT_EQ(continueClicks, 1);
  EXPECT_EQ(cancelClicks, 0);
  EXPECT_EQ(PressCounter::Presses(), 0);
}

TEST_F(OverlayTest, ReleasingOutsideThePressedButtonIsNoClick) {
  // Pressed on Continue, released on Cancel: a click needs both on the same button.
  Tap(Screen(-10, 0), Screen(10, 0));
  EXPECT_EQ(continueClicks, 0);
  EXPECT_EQ(cancelClicks, 0);
  EXPECT_EQ(PressCounter::Presses(), 0);  // the press still landed on the panel
}

TEST_F(OverlayTest, PressesBesideThePanelOrWhileItIsHiddenGoToTheScene) {
  // y = 30 is past the panel's edge at 20.
  Tap(Screen(0, 30), Screen(0, 30));
  EXPECT_EQ(PressCounter::Presses(), 1);
  panel->SetActive(false);
  // This point hits Continue while the panel is shown. The count runs on from the first tap, hence
  // 2.
  Tap(Screen(-10, 0), Screen(-10, 0));
  EXPECT_EQ(continueClicks, 0);
  EXPECT_EQ(PressCounter::Presses(), 2);
}

TEST_F(OverlayTest, OverlayIsDrawnAfterTheSceneInCanvasPlacement) {
  SceneObject& top = engine.CreateObject("SceneTop");
  top.AddSprite().SetSprite(MakeSprite(std::make_shared<Picture>(4, 4), {0.5f, 0.5f}, 100.0f));
  // Even order 1000 must not lift a scene sprite above the panel, whose order is -50.
  top.GetSprite()->SetOrder(1000);
  engine.RunFrame({});
  const RenderList& list = engine.Frame();
  ASSERT_GE(list.commands.size(), 2u);
  const RenderQuad& first = list.quads[list.commands.front().index];
  EXPECT_FALSE(first.overlay);
  EXPECT_EQ(first.order, 1000);
  for (std::size_t i = 1; i < list.commands.size(); ++i) {
    EXPECT_TRUE(list.quads[list.commands[i].index].overlay);
  }
  // The panel is 40 canvas units wide: 4 world units.
  Bounds panelBounds = panel->GetSprite()->WorldBounds();
  EXPECT_NEAR(panelBounds.size.x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace platform
