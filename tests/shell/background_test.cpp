// The scenic background on its shipped template: drawing orders, the brightness of every
// layer, the seeded prop picks and how it follows the camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "model/application_model.h"
#include "model/colors.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/parts.h"
#include "platform/scene_description.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "shell/background/background_view.h"

namespace {

using model::ApplicationModel;
using platform::Color;
using shell::BackgroundView;

// Nothing is started in SetUp: each test calls Open with the seed it needs, and a second call in
// the same test replaces engine, backend and view with new ones.
class Background : public testing::Test {
 protected:
  // The order matters. The services point at the engine, so it is made first; the behaviour is
  // registered and the theme applied before StartScene, because the view takes its tint from the
  // theme as it starts.
  void Open(std::uint64_t seed = 1) {
    engine = std::make_unique<platform::Engine>(NONOGRAM_DATA_DIR, log, seed);
    platform::GetServices() = {&prefs, nullptr, &log, &engine->GetDevice(), engine.get()};
    engine->Behaviours().Register<BackgroundView>("BackgroundView");
    backend = std::make_unique<platform::headless::HeadlessBackend>(*engine, nullptr);
    backend->SetScreenSize(1080, 1920);
    ApplicationModel::ApplyThemeColor({0.2f, 0.45f, 0.8f, 1.0f});
    const platform::SceneParseResult parsed = platform::ParseScene(
        R"({"camera": {"size": 5}, "objects": [{"template": "Background"}]})", "test");
    ASSERT_TRUE(parsed.scene) << parsed.error;
    ASSERT_TRUE(engine->StartScene(*parsed.scene, "Scenery"));
    view = engine->Find("Background")->GetBehaviour<BackgroundView>();
    ASSERT_NE(view, nullptr);
  }

  // The backend was built on a reference to the engine, so it goes first. Clearing the services
  // keeps the next test from finding pointers to this fixture's destroyed members.
  void TearDown() override {
    backend.reset();
    engine.reset();
    platform::GetServices() = {};
  }

  platform::MeshRenderer& Mesh(const char* path) {
    platform::SceneObject* o = engine->Find(std::string("Background/") + path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetMesh();
  }
  platform::SpriteRenderer& Sprite(const char* path) {
    platform::SceneObject* o = engine->Find(std::string("Background/") + path);
    EXPECT_NE(o, nullptr) << path;
    return *o->GetSprite();
  }
  // The number n of the "<prefix>n" picture the mesh shows, 0 when it is none of 1 to 6.
  int Picked(const char* mesh, const std::string& prefix) {
    // The match is by picture identity, not by pixels: it relies on LoadTexture giving the same
    // picture object again for a name that is already loaded.
    for (int n = 1; n <= 6; ++n) {
      if (Mesh(mesh).Texture() == engine->Resources().LoadTexture(prefix + std::to_string(n))) {
        return n;
      }
    }
    return 0;
  }
  bool AlternativeHills() {
    return Mesh("Layer2/Hills").Texture() ==
           engine->Resources().LoadTexture(BackgroundView::kAlternativeHills);
  }

  platform::MemoryLog log;
  platform::MemoryPreferenceStore prefs;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::headless::HeadlessBackend> backend;
  // Borrowed from the scene object inside the engine, so it is valid only until the next Open or
  // TearDown.
  BackgroundView* view = nullptr;
};

TEST_F(Background, EveryPartGetsItsDrawingOrderWhenCreated) {
  Open();
  struct Part {
    const char* path;
    bool mesh;
    int order;
  };
  // No order is used twice, so no two parts depend on how ties are drawn. The four layers fill -19
  // to -10 without a gap, layer 1 highest, and the backdrop sits apart at -30. The mesh flag picks
  // the helper, since a part is looked up either as a mesh or as a sprite.
  const Part parts[] = {
      {"Layer1/Props", true, -12},   {"Layer1/Hills", true, -11},   {"Layer1/Filler", false, -10},
      {"Layer2/Props", true, -15},   {"Layer2/Hills", true, -14},   {"Layer2/Filler", true, -13},
      {"Layer3/Clouds", true, -17},  {"Layer3/Filler", false, -16}, {"Layer4/Clouds", true, -19},
      {"Layer4/Filler", false, -18}, {"Background", false, -30},
  };
  for (const Part& p : parts) {
    EXPECT_EQ(p.mesh ? Mesh(p.path).Order() : Sprite(p.path).Order(), p.order) << p.path;
  }
}

// Each layer's colour is the base colour with its brightness moved by a fixed step, converted
// back through the theme's colour conversion (so out-of-range steps are clamped there).
TEST_F(Background, LayersStepTheBrightnessOfTheBaseColour) {
  Open();
  // The bases reach both ends of the range. The third has brightness 0.99, so +0.1 gives 1.09 and
  // is cut at the top; the last has 0.1, so -0.2 gives -0.1 and is cut at the bottom. The third
  // also has alpha 0.5, without which the alpha check below would only ever see 1.
  const Color bases[] = {{0.875f, 0.875f, 0.875f, 1.0f},
                         {0.8f, 0.8625f, 0.95f, 1.0f},
                         {0.98f, 0.95f, 0.99f, 0.5f},
                         {0.05f, 0.1f, 0.08f, 1.0f}};
  for (const Color& base : bases) {
    view->SetBackgroundColor(base);
    const model::HSBColor hsb(base);
    // Works on a copy, so each step starts from the base colour and not from the previous layer.
    // Using the same conversion as the view lets the results be compared exactly.
    auto step = [&](float delta) {
      model::HSBColor moved = hsb;
      moved.b += delta;
      return moved.ToColor();
    };
    // Compared with the converted colour rather than with base itself, as the trip through HSB and
    // back may change the last float digits.
    EXPECT_EQ(Sprite("Background").Color(), hsb.ToColor());
    EXPECT_EQ(Mesh("Layer4/Clouds").Color(), step(0.1f));
    EXPECT_EQ(Sprite("Layer4/Filler").Color(), step(0.1f));
    EXPECT_EQ(Mesh("Layer3/Clouds").Color(), step(0.0f));
    EXPECT_EQ(Sprite("Layer3/Filler").Color(), step(0.0f));
    for (const char* part : {"Layer2/Props", "Layer2/Hills", "Layer2/Filler"}) {
      EXPECT_EQ(Mesh(part).Color(), step(-0.1f)) << part;
    }
    EXPECT_EQ(Mesh("Layer1/Props").Color(), step(-0.2f));
    EXPECT_EQ(Mesh("Layer1/Hills").Color(), step(-0.2f));
    EXPECT_EQ(Sprite("Layer1/Filler").Color(), step(-0.2f));
    EXPECT_EQ(Mesh("Layer1/Hills").Color().a, base.a);
  }
}

TEST_F(Background, SetOnStartTintsFromTheThemeAndRemembersTheTileColour) {
  Open();
  // SetBackgroundColor is not called here, so this tint can only come from the start of the view.
  // The remembered colour below is the tile colour, not the one used for the tint.
  EXPECT_EQ(Sprite("Background").Color(),
            model::HSBColor(ApplicationModel::BackgroundColor).ToColor());
  EXPECT_EQ(view->Color, ApplicationModel::TileColor);
}

TEST_F(Background, PropsComeFromTheSeededSourceAndMayChangeBetweenCalls) {
  Open(7);
  std::set<int> front, back;
  // With even picks, one given picture is missed in 40 draws with a chance of (5/6)^40, about
  // 0.0007. The fixed seed makes the outcome the same on every run.
  for (int i = 0; i < 40; ++i) {
    view->SetScene();
    const int f = Picked("Layer1/Props", "Background/PropsFront");
    const int b = Picked("Layer2/Props", "Background/PropsBack");
    ASSERT_NE(f, 0);
    ASSERT_NE(b, 0);
    front.insert(f);
    back.insert(b);
  }
  EXPECT_EQ(front.size(), 6u);
  EXPECT_EQ(back.size(), 6u);

  // The same seed gives the same landscape.
  const int first = Picked("Layer1/Props", "Background/PropsFront");
  // A new engine starts the random sequence over, and the same 40 calls bring it to the same
  // place, so the last picks can be compared.
  Open(7);
  for (int i = 0; i < 40; ++i) view->SetScene();
  EXPECT_EQ(Picked("Layer1/Props", "Background/PropsFront"), first);
}

TEST_F(Background, AlternativeHillsStayOnceChosen) {
  Open(3);
  int calls = 0;
  // The limit keeps the loop from running forever if the hills are never chosen; the assertion
  // after it then reports that.
  while (!AlternativeHills() && calls < 100) {
    view->SetScene();
    ++calls;
  }
  ASSERT_TRUE(AlternativeHills());
  // At about one choice in three, some 20 of these 30 calls would not pick the alternative hills,
  // so a SetScene that put the usual ones back would be noticed.
  for (int i = 0; i < 30; ++i) {
    view->SetScene();
    EXPECT_TRUE(AlternativeHills());
  }
}

TEST_F(Background, RoughlyOneSceneInThreeGetsTheAlternativeHills) {
  Open();
  const std::shared_ptr<platform::Picture> usual =
      engine->Resources().LoadTexture("Background/Hills2");
  int chosen = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    // Chosen hills stay, so without this reset every scene after the first hit would count.
    // Seeding anew makes each trial depend on its own seed alone.
    Mesh("Layer2/Hills").SetTexture(usual);
    engine->Rng().Seed(seed);
    view->SetScene();
    if (AlternativeHills()) ++chosen;
  }
  // One in three of 300 is 100, with a standard deviation of about 8. The bounds leave more than
  // three deviations on each side, yet a chance of one half, about 150, would fail.
  EXPECT_GT(chosen, 70);
  EXPECT_LT(chosen, 130);
}

TEST_F(Background, FollowsTheCameraAfterEveryFrame) {
  Open();
  engine->MainCamera().SetOrthographicSize(9.0f);
  engine->MainCamera().SetPosition({2.0f, -1.0f, -10.0f});
  // The view follows during a frame, not when the camera is set. The expected scale is 9 / 5 =
  // 1.8, the new camera size over the size 5 in Open's scene text.
  backend->RunFrames(1);
  const platform::SceneObject& root = view->Object();
  EXPECT_FLOAT_EQ(root.Position().x, 2.0f);
  EXPECT_FLOAT_EQ(root.Position().y, -1.0f);
  EXPECT_FLOAT_EQ(root.LocalScale().x, 1.8f);
  EXPECT_FLOAT_EQ(root.LocalScale().y, 1.8f);
}

// Not a check: writes the landscape for a look when NONOGRAM_SHELL_SHOTS names a folder.
TEST_F(Background, WritesScreenshotsOnRequest) {
  const char* dir = std::getenv("NONOGRAM_SHELL_SHOTS");
  if (dir == nullptr) GTEST_SKIP();
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    Open(seed);
    // The size changes after Open, so one frame must run before each picture for the scene to be
    // drawn in the new shape.
    backend->SetScreenSize(1920, 1080);
    backend->RunFrames(1);
    backend->WriteScreenshot(std::string(dir) + "/bg_l" + std::to_string(seed) + ".png");
    backend->SetScreenSize(1080, 1920);
    backend->RunFrames(1);
    backend->WriteScreenshot(std::string(dir) + "/bg_p" + std::to_string(seed) + ".png");
  }
}

}  // namespace
