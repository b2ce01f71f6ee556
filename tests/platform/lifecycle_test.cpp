/*
 * Checks when the engine calls behaviours and when scenes change. Recorder behaviours append each
 * call to one static event list, and hooks such as OnUpdate let a test act from inside a call. A
 * typical test starts a scene, clears the list, runs frames and then compares order or absence. A
 * frame runs updates, then sequences, then late updates, and a scene change asked for during it
 * waits until it ends. Other tests cover instances, destruction, inactive objects and refused
 * scene names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/log.h"
#include "recorder.h"
#include "temp_data.h"

namespace platform {
namespace {

using testing::Recorder;

// Four recorders in all, but C is inactive, so an ordinary frame updates three of them: A, A1 and
// B.
constexpr const char* kThreeObjects = R"({
  "objects": [
    {"name": "A", "behaviours": [{"type": "Recorder"}],
     "children": [{"name": "A1", "behaviours": [{"type": "Recorder"}]}]},
    {"name": "B", "behaviours": [{"type": "Recorder"}]},
    {"name": "C", "active": false, "behaviours": [{"type": "Recorder"}]}
  ]})";

constexpr const char* kOther =
    R"({"objects": [{"name": "D", "behaviours": [{"type": "Recorder"}]}]})";

class LifecycleTest : public ::testing::Test {
 protected:
  // The recorder's state is static and outlives a test, so it is reset on both sides. The scene
  // files and the Recorder type must be in place before a test calls StartScene.
  void SetUp() override {
    Recorder::Reset();
    data.WriteScene("Three", kThreeObjects);
    data.WriteScene("Other", kOther);
    testing::RegisterRecorder(engine);
  }
  void TearDown() override { Recorder::Reset(); }

  std::vector<std::string> EventsOf(std::string_view call) const {
    std::vector<std::string> out;
    for (const auto& e : Recorder::Events()) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. The colon keeps a longer call name with the same beginning from matching.
      if (e.rfind(std::string(call) + ":", 0) == 0) out.push_back(e);
    }
    return out;
  }
  // Gives -1 for an event that never happened. That is smaller than any real index, so an "earlier
  // than" check alone can pass on a missing event; pair it with a check for 0 or more.
  std::ptrdiff_t IndexOf(const std::string& event) const {
    const auto& ev = Recorder::Events();
    auto it = std::find(ev.begin(), ev.end(), event);
    return it == ev.end() ? -1 : it - ev.begin();
  }

  testing::TempData data;
  MemoryLog log;
  Engine engine{data.Root(), log};
  InputSnapshot frame;
};

// Children follow their parent before the next root object. C gets Awake and Start although it is
// inactive.
TEST_F(LifecycleTest, EveryAwakeInFileOrderThenEveryStartBeforeTheFirstFrame) {
  ASSERT_TRUE(engine.StartScene("Three"));
  std::vector<std::string> expected = {"Awake:A", "Awake:A1", "Awake:B", "Awake:C",
                                       "Start:A", "Start:A1", "Start:B", "Start:C"};
  EXPECT_EQ(Recorder::Events(), expected);
  EXPECT_EQ(engine.ActiveSceneName(), "Three");
}

TEST_F(LifecycleTest, AwakeSeesObjectsLaterInTheFile) {
  std::vector<bool> found;
  // Set before StartScene because Awake runs inside that call. A wakes first and C stands last in
  // the file, so finding C shows that the objects exist before the first Awake.
  Recorder::OnAwake() = [&](Recorder& r) {
    if (r.Object().Name() == "A") found.push_back(r.Engine().Find("C") != nullptr);
  };
  ASSERT_TRUE(engine.StartScene("Three"));
  EXPECT_EQ(found, std::vector<bool>{true});
}

TEST_F(LifecycleTest, FramePhasesRunUpdateThenSequencesThenLateUpdate) {
  ASSERT_TRUE(engine.StartScene("Three"));
  // Drops the Awake and Start events of loading, so the exact comparison below covers one frame
  // only.
  Recorder::Events().clear();
  Recorder::OnUpdate() = [](Recorder& r) {
    if (r.Object().Name() == "A") {
      r.Object().StartSequence().Then([] { Recorder::Events().push_back("Sequence:A"); });
    }
  };
  engine.RunFrame(frame);
  // C is inactive: no per-frame calls.
  std::vector<std::string> expected = {"Update:A", "Update:A1", "Update:B", "Sequence:A",
                                       "Late:A",   "Late:A1",   "Late:B"};
  EXPECT_EQ(Recorder::Events(), expected);
}

// A asks for the load before B has been updated, so B still seeing the name "Three" shows that the
// request is only noted.
TEST_F(LifecycleTest, LoadRequestedMidFrameTakesEffectAfterTheFrame) {
  ASSERT_TRUE(engine.StartScene("Three"));
  Recorder::Events().clear();
  std::string nameDuringFrame;
  Recorder::OnUpdate() = [&](Recorder& r) {
    if (r.Object().Name() == "A") r.Engine().LoadScene("Other");
    if (r.Object().Name() == "B") nameDuringFrame = r.Engine().ActiveSceneName();
  };
  engine.RunFrame(frame);
  EXPECT_EQ(nameDuringFrame, "Three");
  // The rest of the frame still ran on the old scene, then the new one was built and started.
  EXPECT_GE(IndexOf("Update:B"), 0);
  EXPECT_LT(IndexOf("Late:B"), IndexOf("Awake:D"));
  EXPECT_LT(IndexOf("Awake:D"), IndexOf("Start:D"));
  EXPECT_EQ(engine.ActiveSceneName(), "Other");
  EXPECT_EQ(engine.Find("A"), nullptr);
  EXPECT_NE(engine.Find("D"), nullptr);
  // The Update hook stays set, but D gets no update in the frame that loads it.
  EXPECT_TRUE(EventsOf("Update").size() == 3u);  // A, A1, B only; D starts next frame
}

TEST_F(LifecycleTest, WaitingSequencesDieWithTheirScene) {
  ASSERT_TRUE(engine.StartScene("Three"));
  int ran = 0;
  engine.Find("B")->StartSequence().Wait(0.5f).Then([&] { ++ran; });
  engine.RunFrame(frame);
  // Between frames this is only a request as well; the next RunFrame finishes the old scene's
  // frame and then switches.
  engine.LoadScene("Other");
  engine.RunFrame(frame);
  // Enough further frames to outlast the half-second wait, so a sequence that survived the switch
  // would raise the counter.
  for (int i = 0; i < 120; ++i) engine.RunFrame(frame);
  EXPECT_EQ(ran, 0);
}

// LoadScene reports its failure through the log, StartScene through its result. Both the scene
// name and the reason must be in the same message.
TEST_F(LifecycleTest, LoadingAMissingSceneKeepsTheCurrentOneAndSaysWhy) {
  ASSERT_TRUE(engine.StartScene("Three"));
  engine.LoadScene("NoSuchScene");
  engine.RunFrame(frame);
  EXPECT_EQ(engine.ActiveSceneName(), "Three");
  EXPECT_NE(engine.Find("A"), nullptr);
  bool named = false;
  for (const auto& m : log.Messages()) {
    named = named || (m.find("NoSuchScene") != std::string::npos &&
                      m.find("not found") != std::string::npos);
  }
  EXPECT_TRUE(named);
  LoadResult direct = engine.StartScene("NoSuchScene");
  EXPECT_FALSE(direct.ok);
  EXPECT_NE(direct.error.find("NoSuchScene"), std::string::npos);
}

TEST_F(LifecycleTest, InstanceMadeDuringUpdateAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  data.WriteTemplate("Spawned", R"({"name": "S", "behaviours": [{"type": "Recorder"}]})");
  ASSERT_TRUE(engine.StartScene("Three"));
  Recorder::Events().clear();
  bool spawned = false;
  Recorder::OnUpdate() = [&](Recorder& r) {
    // The hook runs again in the second frame, and without the flag it would make a second
    // instance.
    if (r.Object().Name() == "A" && !spawned) {
      spawned = true;
      ASSERT_NE(r.Engine().Instantiate("Spawned"), nullptr);
      Recorder::Events().push_back("after-instantiate");
    }
  };
  engine.RunFrame(frame);
  // Neighbouring indexes show that Awake ran inside Instantiate, before it returned.
  EXPECT_EQ(IndexOf("Awake:S") + 1, IndexOf("after-instantiate"));
  EXPECT_EQ(IndexOf("Update:S"), -1);
  EXPECT_EQ(IndexOf("Start:S"), -1);
  Recorder::Events().clear();
  engine.RunFrame(frame);
  EXPECT_GE(IndexOf("Start:S"), 0);
  EXPECT_LT(IndexOf("Start:S"), IndexOf("Update:S"));
}

TEST_F(LifecycleTest, DestroyedObjectIsGoneAtOnceAndItsSequencesStop) {
  ASSERT_TRUE(engine.StartScene("Three"));
  SceneObject* a = engine.Find("A");
  int ran = 0;
  // Started on the child, while only the parent is destroyed, so stopping sequences has to reach
  // the whole subtree.
  a->FindChild("A1")->StartSequence().Wait(0.01f).Then([&] { ++ran; });
  Recorder::OnUpdate() = [&](Recorder& r) {
    if (r.Object().Name() == "A") r.Object().Destroy();
  };
  engine.RunFrame(frame);
  EXPECT_EQ(engine.Find("A"), nullptr);
  EXPECT_EQ(engine.Find("A1"), nullptr);
  // The frame of the destruction has its own events; only later frames must be free of A and A1.
  Recorder::Events().clear();
  engine.RunFrame(frame);
  engine.RunFrame(frame);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(IndexOf("Update:A"), -1);
  EXPECT_EQ(IndexOf("Update:A1"), -1);
  // Shows that updates really ran, so the missing entries above mean something.
  EXPECT_GE(IndexOf("Update:B"), 0);
}

TEST_F(LifecycleTest, QuitOrSuspendReachesEveryBehaviourAndQuitSetsTheFlag) {
  ASSERT_TRUE(engine.StartScene("Three"));
  Recorder::Events().clear();
  engine.NotifyQuitOrSuspend();
  // Four, not three: inactive C is told too. The notice alone leaves the quit flag unset.
  EXPECT_EQ(EventsOf("Quit").size(), 4u);
  EXPECT_FALSE(engine.QuitRequested());
  engine.Quit();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(LifecycleTest, ReactivatedObjectIsUpdatedAgain) {
  ASSERT_TRUE(engine.StartScene("Three"));
  engine.Find("C")->SetActive(true);
  engine.Find("A")->SetActive(false);
  Recorder::Events().clear();
  engine.RunFrame(frame);
  EXPECT_GE(IndexOf("Update:C"), 0);
  EXPECT_EQ(IndexOf("Update:A"), -1);
  EXPECT_EQ(IndexOf("Update:A1"), -1);  // inactive through its parent
}

// Destroys its object in LateUpdate, after the sequence phase, while a sequence still waits.
class LateDestroyer : public Behaviour {
 public:
  void Start() override {
    // Far longer than the test runs, so the sequence is still waiting when its object goes.
    Object().StartSequence().Wait(10.0f).Then([] {});
  }
  void LateUpdate() override { Object().Destroy(); }
};

TEST_F(LifecycleTest, ObjectDestroyedAfterTheSequencePhaseLeavesNoDanglingSequence) {
  engine.Behaviours().Register<LateDestroyer>("LateDestroyer");
  SceneDescription scene;
  ObjectDescription d;
  d.name = "Doomed";
  d.behaviours.push_back({"LateDestroyer", nlohmann::json::object()});
  scene.objects.push_back(d);
  // Starts from a description built in memory, so no scene file is needed; the second argument is
  // the scene's name.
  ASSERT_TRUE(engine.StartScene(scene, "Inline"));
  for (int i = 0; i < 3; ++i) engine.RunFrame(frame);  // the sanitizers watch this
  EXPECT_EQ(engine.Find("Doomed"), nullptr);
  EXPECT_TRUE(engine.Objects().empty());
}

// The frame that carries out the switch still draws the old scene. Its quad points at a picture
// that no one in the test holds, so reading the height of 5 needs the engine to keep that picture
// alive for one more frame.
TEST_F(LifecycleTest, LastFrameOfAnEndedSceneStaysDrawableUntilTheNextFrame) {
  ASSERT_TRUE(engine.StartScene("Three"));
  // A picture only the scene holds, like a board thumbnail.
  SpriteRenderer& s = engine.Find("B")->AddSprite();
  s.SetSprite(MakeSprite(std::make_shared<Picture>(3, 5), {0.5f, 0.5f}, 100.0f));
  engine.LoadScene("Other");
  engine.RunFrame(frame);
  EXPECT_EQ(engine.ActiveSceneName(), "Other");
  ASSERT_EQ(engine.Frame().quads.size(), 1u);
  EXPECT_EQ(engine.Frame().quads[0].picture->Height(), 5);
  engine.RunFrame(frame);
  EXPECT_TRUE(engine.Frame().quads.empty());
}

// StartScene loads at once between frames, but from inside an update it must not remove the
// objects being walked through, so B can still be found right after the call.
TEST_F(LifecycleTest, ImmediateLoadFromInsideAFrameWaitsForTheFrameToEnd) {
  ASSERT_TRUE(engine.StartScene("Three"));
  bool sawOldSceneAfterCall = false;
  Recorder::OnUpdate() = [&](Recorder& r) {
    if (r.Object().Name() != "A") return;
    r.Engine().StartScene("Other");
    sawOldSceneAfterCall = r.Engine().Find("B") != nullptr;
  };
  engine.RunFrame(frame);
  EXPECT_TRUE(sawOldSceneAfterCall);
  EXPECT_EQ(engine.ActiveSceneName(), "Other");
}

TEST_F(LifecycleTest, SceneNamesThatAreNotPlainNamesAreRefused) {
  ASSERT_TRUE(engine.StartScene("Three"));
  // A valid scene file one level above the scenes folder, so "../outside" has to be refused for
  // its name and not for a missing file.
  data.Write("outside.json", R"({"objects": []})");
  for (const char* bad : {"../outside", "/etc/hosts", ""}) {
    LoadResult r = engine.StartScene(bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_EQ(engine.ActiveSceneName(), "Three");
  }
}

}  // namespace
}  // namespace platform
