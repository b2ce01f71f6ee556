// The three press-then-act variants, the click-then-act sequence, the Escape rule and scene
// refs, on a small scene of three buttons.
#include <cmath>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "ui/press_routing.h"
#include "ui/press_target.h"
#include "ui/scene_refs.h"

namespace {

using model::ApplicationModel;
using platform::Vec2;

// Counts its actions and remembers the frame of each.
class CountingButton : public platform::Behaviour, public ui::PressTarget {
 public:
  void Submit() override { frames.push_back(Engine().FrameCount()); }
  std::vector<std::uint64_t> frames;
};

// A screen whose tag table is A and B (primary, first sound) and C (secondary, second sound).
class PressTestScreen : public platform::Behaviour {
 public:
  // The refs must be bound first, because the rows added below take their targets from a, b and c
  // at that moment. The owner is also set before any row is added.
  void Awake() override {
    ui::BindSceneRefs(Engine(), {{"A", &a}, {"B", &b}, {"C", &c}});
    const std::string variant = Fields().String("variant", "pointer");
    router.SetOwner(Object());
    // Any value other than "lift" or "remembered" selects the variant that acts at the pointer.
    router.SetVariant(variant == "lift"         ? ui::PressVariant::ReleaseAfterLift
                      : variant == "remembered" ? ui::PressVariant::ReleaseAtRememberedPoint
                                                : ui::PressVariant::ReleaseAtPointer);
    // An object absent from the scene gives a null target, so its row is still added and the other
    // buttons go on working.
    auto target = [](platform::SceneObject* o) -> ui::PressTarget* {
      return o != nullptr ? o->GetBehaviour<CountingButton>() : nullptr;
    };
    router.Add({"AButton", target(a), ui::ControlKind::Primary, Object().GetSoundSource(0)})
        .Add({"BButton", target(b), ui::ControlKind::Primary, Object().GetSoundSource(0)})
        .Add({"CButton", target(c), ui::ControlKind::Secondary, Object().GetSoundSource(1)});
    router.SetEscape([this] { ++escapes; });
  }
  void Update() override { router.Frame(); }

  // Filled by BindSceneRefs in Awake; c stays null in a scene built without that button.
  platform::SceneObject *a = nullptr, *b = nullptr, *c = nullptr;
  ui::PressRouter router;
  int escapes = 0;
};

// Builds the scene as text. Each button's tag is its name plus "Button", so "A" gets "AButton",
// which must match the rows of PressTestScreen. The colliders are 1.5 wide and centred at -2, 0
// and 2, so they do not overlap.
std::string Scene(const std::string& variant, bool withC = true) {
  auto button = [](const char* name, float x) {
    return std::string(R"({"name": ")") + name + R"(", "tag": ")" + name +
           R"(Button", "position": [)" + std::to_string(x) +
           R"(, 0], "collider": {"size": [1.5, 1.5]}, "behaviours": [{"type": "CountingButton"}]})";
  };
  return R"({"camera": {"size": 5}, "objects": [
    {"name": "Screen", "sounds": ["click", "click"],
     "behaviours": [{"type": "PressTestScreen", "fields": {"variant": ")" +
         variant + R"("}}]},)" + button("A", -2.0f) + "," + button("B", 2.0f) +
         (withC ? "," + button("C", 0.0f) : "") + "]}";
}

class PressRouting : public screen_test::ScreenFixture {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    registry.Register<CountingButton>("CountingButton");
    registry.Register<PressTestScreen>("PressTestScreen");
  }
  void Open(const std::string& variant, bool withC = true) {
    OpenSceneText(Scene(variant, withC), "PressTest");
  }
  CountingButton& Button(const char* name) { return *BehaviourOf<CountingButton>(name); }
  PressTestScreen& Screen() { return *BehaviourOf<PressTestScreen>("Screen"); }
  // The buttons reach up to y = 0.75, so a point at y = 3.5 hits none of them.
  Vec2 Empty() { return ToScreen({0.0f, 3.5f}); }
  std::uint64_t Frame() const { return engine->FrameCount(); }
  float ClickSeconds() { return Find("Screen")->GetSoundSource(0)->ClipLength(); }
};

// Both variants give the same result here, because the slide brings the held pointer to its end
// point before the release. The test of the remembered point further down separates them.
TEST_F(PressRouting, ReleaseAtPointerActsOnWhatIsUnderTheRelease) {
  struct Case {
    const char* name;
    const char* variant;
    bool endOnB;  // else the tap ends on empty space
    int aActs, bActs;
  };
  const std::vector<Case> cases = {
      {"at pointer: from A to B acts on B", "pointer", true, 0, 1},
      {"at pointer: from A to empty space does nothing", "pointer", false, 0, 0},
      {"remembered point: from A to B acts on B", "remembered", true, 0, 1},
      {"remembered point: from A to empty space does nothing", "remembered", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.variant);
    Slide("A", c.endOnB ? ScreenOf("B") : Empty());
    EXPECT_EQ(Button("A").frames.size(), static_cast<std::size_t>(c.aActs));
    EXPECT_EQ(Button("B").frames.size(), static_cast<std::size_t>(c.bActs));
  }
}

TEST_F(PressRouting, ThePressedFlagFollowsThePointerOnlyWhilePressing) {
  Open("pointer");
  backend->Press(ScreenOf("A"));
  EXPECT_TRUE(Button("A").Pressed);
  backend->Move(ScreenOf("B"));
  EXPECT_FALSE(Button("A").Pressed);
  EXPECT_TRUE(Button("B").Pressed);
  backend->Release();
  EXPECT_FALSE(Button("B").Pressed);
}

TEST_F(PressRouting, TheRememberedPointIsTheLastHeldOneNotTheReleasePoint) {
  Open("remembered");
  // The three flags are going down, held and going up. The pointer jumps to empty space in the
  // very frame of the release, so the last held point is still on A. The remembered variant acts
  // on A, while the pointer variant finds nothing under the release.
  MouseFrame(true, true, false, ScreenOf("A"));
  MouseFrame(false, true, false, ScreenOf("A"));
  MouseFrame(false, false, true, Empty());
  EXPECT_EQ(Button("A").frames.size(), 1u);
  Open("pointer");
  MouseFrame(true, true, false, ScreenOf("A"));
  MouseFrame(false, true, false, ScreenOf("A"));
  MouseFrame(false, false, true, Empty());
  EXPECT_TRUE(Button("A").frames.empty());
}

TEST_F(PressRouting, SoundsOffActsInTheReleaseFrameSoundsOnOneClipLater) {
  Open("pointer");
  TapObject("A");
  ASSERT_EQ(Button("A").frames.size(), 1u);
  EXPECT_EQ(Button("A").frames[0], Frame());

  // Sounds are switched on with the scene already open, and the next tap must already wait for its
  // click.
  ApplicationModel::SoundsOn = true;
  // The wait in whole frames, rounded up: a clip of 0.1 s at 60 frames per second would take 6.
  // Subtracting 1e-4 keeps a quotient such as 6.00001 from becoming 7.
  const int clipFrames =
      static_cast<int>(std::ceil(ClickSeconds() / backend->FrameDuration() - 1e-4f));
  // With a clip of a single frame, the delayed action could hardly be told from an immediate one.
  ASSERT_GT(clipFrames, 1);
  TapObject("B");
  const std::uint64_t released = Frame();
  EXPECT_TRUE(Button("B").frames.empty());
  EXPECT_EQ(backend->Sounds().Entries().size(), 1u);
  // One frame more than the wait, so an action that came late or twice would show up in the checks
  // below.
  Frames(clipFrames + 1);
  ASSERT_EQ(Button("B").frames.size(), 1u);
  EXPECT_EQ(Button("B").frames[0], released + static_cast<std::uint64_t>(clipFrames));
}

TEST_F(PressRouting, ASecondTapDuringTheWaitStartsASecondSequence) {
  ApplicationModel::SoundsOn = true;
  Open("pointer");
  TapObject("A");
  TapObject("A");
  // Long enough for both waits to run out. The second tap neither cancels the first nor gets
  // swallowed by it, so A acts twice.
  Frames(120);
  EXPECT_EQ(Button("A").frames.size(), 2u);
}

TEST_F(PressRouting, SecondaryControlsClickAndActInTheReleaseFrame) {
  ApplicationModel::SoundsOn = true;
  Open("pointer");
  TapObject("C");
  // With sounds on, a primary button would still be waiting here. The secondary one plays its
  // click and acts without waiting for it.
  ASSERT_EQ(Button("C").frames.size(), 1u);
  EXPECT_EQ(Button("C").frames[0], Frame());
  EXPECT_EQ(backend->Sounds().Entries().size(), 1u);
}

TEST_F(PressRouting, ReleaseAfterLiftCompletesInTheFirstFrameWithoutATouch) {
  Open("lift");
  backend->Press(ScreenOf("A"));
  EXPECT_TRUE(Button("A").Pressed);
  backend->Release();  // the lifting touch is still reported in its frame
  EXPECT_TRUE(Button("A").Pressed);
  EXPECT_TRUE(Button("A").frames.empty());
  // The first frame that reports no touch completes the tap: A acts, its pressed flag drops and
  // the router no longer counts as touched.
  Frames(1);
  EXPECT_EQ(Button("A").frames.size(), 1u);
  EXPECT_FALSE(Button("A").Pressed);
  EXPECT_FALSE(Screen().router.Touched());
}

TEST_F(PressRouting, ReleaseAfterLiftWithAMouseCompletesInTheFirstHeldFrame) {
  Open("lift");
  // The frame in which the button goes down starts the tap without completing it.
  MouseFrame(true, true, false, ScreenOf("A"));
  EXPECT_TRUE(Button("A").frames.empty());
  // Still held, neither going down nor up: the tap completes.
  MouseFrame(false, true, false, ScreenOf("A"));
  EXPECT_EQ(Button("A").frames.size(), 1u);
  // The tap is already complete, so holding on, releasing and an idle frame must all leave the
  // count at 1.
  MouseFrame(false, true, false, ScreenOf("A"));
  MouseFrame(false, false, true, ScreenOf("A"));
  MouseFrame(false, false, false, ScreenOf("A"));
  EXPECT_EQ(Button("A").frames.size(), 1u) << "the release alone starts no second tap";
}

TEST_F(PressRouting, EscapeIsLookedAtOnlyInFramesThePointerLeavesAlone) {
  Open("pointer");
  backend->Press(ScreenOf("A"));
  backend->PressKey(platform::Key::Escape);  // the finger is still down
  EXPECT_EQ(Screen().escapes, 0);
  backend->Release();
  // The key pressed during the touch was dropped, not saved up: after this second press the count
  // is 1 and not 2.
  Escape();
  EXPECT_EQ(Screen().escapes, 1);
}

TEST_F(PressRouting, AMissingRefIsLoggedOnceAndTheScreenKeepsRunning) {
  Open("pointer", false);
  int reports = 0;
  for (const std::string& m : log.Messages()) {
    // Compares the full message, so a report about another object or scene would not be counted.
    if (m == "scene \"PressTest\": no object \"C\"") ++reports;
  }
  EXPECT_EQ(reports, 1);
  TapObject("A");
  Frames(5);
  EXPECT_EQ(Button("A").frames.size(), 1u);
  int after = 0;
  // Adds 1 for each message that contains the text. The count must still be 1 after several frames
  // and a tap, which shows that the report is not repeated while the screen runs.
  for (const std::string& m : log.Messages()) after += m.find("no object") != std::string::npos;
  EXPECT_EQ(after, 1);
}

// Many buttons under one tag: the row finds its target on the object hit.
class SharedTagScreen : public platform::Behaviour {
 public:
  void Awake() override {
    router.SetOwner(Object());
    // The fixed target is null on purpose: objects A and B share this row, so the target is looked
    // up on whichever of them was hit. No variant is set, so the router keeps its default.
    ui::PressControl row{"Many", nullptr};
    row.targetOfHit = [](platform::SceneObject& hit) -> ui::PressTarget* {
      return hit.GetBehaviour<CountingButton>();
    };
    router.Add(row);
  }
  void Update() override { router.Frame(); }
  ui::PressRouter router;
};

class SharedTagRouting : public PressRouting {
 protected:
  void Register(platform::BehaviourRegistry& registry) override {
    // The base registration stays in, because this scene's buttons are CountingButton too.
    PressRouting::Register(registry);
    registry.Register<SharedTagScreen>("SharedTagScreen");
  }
};

TEST_F(SharedTagRouting, TheButtonUnderThePointerIsPressedAndActs) {
  OpenSceneText(R"({"camera": {"size": 5}, "objects": [
    {"name": "Screen", "behaviours": [{"type": "SharedTagScreen"}]},
    {"name": "A", "tag": "Many", "position": [-2, 0], "collider": {"size": [1.5, 1.5]},
     "behaviours": [{"type": "CountingButton"}]},
    {"name": "B", "tag": "Many", "position": [2, 0], "collider": {"size": [1.5, 1.5]},
     "behaviours": [{"type": "CountingButton"}]}]})",
                "SharedTag");
  backend->Press(ScreenOf("A"));
  EXPECT_TRUE(Button("A").Pressed);
  EXPECT_FALSE(Button("B").Pressed);
  Button("A").Pressed = false;  // the screen clears targets found on the hit
  backend->Move(ScreenOf("B"));
  EXPECT_TRUE(Button("B").Pressed);
  backend->Release();
  EXPECT_TRUE(Button("A").frames.empty());
  // The press began on A, but the release came over B, so B alone acts, just as with separate
  // tags.
  EXPECT_EQ(Button("B").frames.size(), 1u);
}

}  // namespace
