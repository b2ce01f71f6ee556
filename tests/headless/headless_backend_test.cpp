/*
 * Drives an engine and a headless backend inside the test process and checks frame timing, input
 * edges, the sound log and screenshots. A test loads a small JSON scene through Start, then steps
 * frames with backend calls and reads the outcome from the engine's input and frame count or from
 * the backend's log and picture. Input state carries over from one call to the next within a test,
 * so the order of calls matters.
 */
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform::headless {
namespace {

// Plays its object's sound in the frame given by the field "frame" (counted from its start).
class PlayInFrame : public Behaviour {
 public:
  // Counting before comparing makes the first update frame 1, which is also the default when the
  // field is missing. Equality lets the sound play once, and the object must have a sound source.
  void Update() override {
    if (++frames_ == Fields().Int("frame", 1)) Object().GetSoundSource()->Play();
  }

 private:
  int frames_ = 0;
};

class HeadlessBackendTest : public testing::Test {
 protected:
  // The behaviour is registered before a test calls Start, because the scenes refer to it by name.
  HeadlessBackendTest() : engine_(NONOGRAM_DATA_DIR, log_), backend_(engine_, nullptr) {
    engine_.Behaviours().Register<PlayInFrame>("PlayInFrame");
  }

  // The parse result is checked before it is dereferenced, so a mistake in a test's JSON shows up
  // as the parser's own message.
  void Start(std::string_view json) {
    SceneParseResult parsed = ParseScene(json, "test scene");
    ASSERT_TRUE(parsed.scene) << parsed.error;
    LoadResult r = engine_.StartScene(*parsed.scene, "Test");
    ASSERT_TRUE(r) << r.error;
  }

  // Members are built in this order and destroyed in reverse: the engine takes the log and the
  // backend takes the engine, so reordering them would hand out unbuilt objects.
  MemoryLog log_;
  Engine engine_;
  HeadlessBackend backend_;
};

TEST_F(HeadlessBackendTest, FrameDurationFollowsTheTargetFrameRate) {
  struct Case {
    int fps;
    float expected;
  };
  // Zero, negative and absurdly high rates fall back to 60 frames per second.
  const std::vector<Case> cases = {
      {60, 1.0f / 60.0f}, {30, 1.0f / 30.0f},      {0, 1.0f / 60.0f},
      {-5, 1.0f / 60.0f}, {1000000, 1.0f / 60.0f},
  };
  Start(R"({"objects": []})");
  for (const Case& c : cases) {
    engine_.GetDevice().SetTargetFrameRate(c.fps);
    EXPECT_FLOAT_EQ(backend_.FrameDuration(), c.expected) << c.fps;
    // The duration is announced before the frame runs; the frame then has to hand the same value
    // to the engine.
    backend_.RunFrames(1);
    EXPECT_FLOAT_EQ(engine_.Input().deltaTime, c.expected) << c.fps;
  }
}

TEST_F(HeadlessBackendTest, EachInputCallRunsOneFrameWithTheRightPointerEdges) {
  Start(R"({"objects": []})");
  struct Expect {
    bool down, held, up;
    Vec2 position;
    int touches;
  };
  auto check = [this](const Expect& e) {
    const InputSnapshot& in = engine_.Input();
    EXPECT_EQ(in.pointerDown, e.down);
    EXPECT_EQ(in.pointerHeld, e.held);
    EXPECT_EQ(in.pointerUp, e.up);
    EXPECT_EQ(in.pointerPosition, e.position);
    EXPECT_EQ(in.touchCount, e.touches);
  };
  // Counting from here leaves out frames that starting the scene may have used.
  const std::uint64_t start = engine_.FrameCount();
  backend_.Press({10, 20});
  check({true, true, false, {10, 20}, 1});
  backend_.Move({30, 40});
  check({false, true, false, {30, 40}, 1});
  backend_.RunFrames(2);
  check({false, true, false, {30, 40}, 1});
  backend_.Release();
  check({false, false, true, {30, 40}, 1});  // the position stays valid in the release frame
  backend_.RunFrames(1);
  check({false, false, false, {30, 40}, 0});
  backend_.Release();  // releasing a pointer that is up reports no edge
  check({false, false, false, {30, 40}, 0});
  // Press, Move and two Release calls make 4 frames, and RunFrames adds 2 + 1, giving 7.
  EXPECT_EQ(engine_.FrameCount() - start, 7u);
}

TEST_F(HeadlessBackendTest, KeyCallsPressTheKeyForOneFrame) {
  Start(R"({"objects": []})");
  backend_.PressKey(Key::Escape);
  EXPECT_TRUE(engine_.Input().KeyDown(Key::Escape));
  EXPECT_FALSE(engine_.Input().CtrlHeld());
  // Ctrl belongs to this one press, so it is up again in the following frame along with Z.
  backend_.PressKey(Key::Z, true);
  EXPECT_TRUE(engine_.Input().KeyDown(Key::Z));
  EXPECT_TRUE(engine_.Input().CtrlHeld());
  EXPECT_FALSE(engine_.Input().KeyDown(Key::Escape));
  backend_.RunFrames(1);
  EXPECT_FALSE(engine_.Input().KeyDown(Key::Z));
  EXPECT_FALSE(engine_.Input().CtrlHeld());
}

// The silent source sits in a child object and plays in frame 1, so a wrongly logged entry would
// come before the Speaker's.
TEST_F(HeadlessBackendTest, LogsEverySoundWithSourceClipAndFrame) {
  Start(R"({"objects": [
    {"name": "Speaker", "sounds": ["click"],
     "behaviours": [{"type": "PlayInFrame", "fields": {"frame": 3}}]},
    {"name": "Box", "children": [{"name": "Quiet", "sounds": [{"clip": ""}],
     "behaviours": [{"type": "PlayInFrame", "fields": {"frame": 1}}]}]}
  ]})");
  const std::uint64_t start = engine_.FrameCount();
  backend_.RunFrames(4);
  // A source without a clip plays nothing.
  ASSERT_EQ(backend_.Sounds().Entries().size(), 1u);
  const SoundLogEntry& e = backend_.Sounds().Entries()[0];
  EXPECT_EQ(e.source, "Speaker");
  EXPECT_EQ(e.clip, "click");
  // The first frame run after `start` is start + 1, so the third update falls in start + 3. The
  // fourth frame shows that the sound is not logged again.
  EXPECT_EQ(e.frame, start + 3);
  EXPECT_EQ(backend_.Sounds().Format(), "sound " + std::to_string(start + 3) + " Speaker click\n");
  EXPECT_TRUE(engine_.Sounds().Events().empty());  // drained every frame
}

TEST_F(HeadlessBackendTest, ScreenshotShowsASceneStartedSinceTheLastFrame) {
  backend_.SetScreenSize(40, 30);
  Start(R"({"camera": {"clearColor": "#336699"}, "objects": []})");
  // No frame is run after Start, so the clear colour has to come from the new scene without one.
  const Picture& shot = backend_.RenderScreen();
  ASSERT_EQ(shot.Width(), 40);
  ASSERT_EQ(shot.Height(), 30);
  EXPECT_EQ(shot.GetPixel(0, 0), (Color32{0x33, 0x66, 0x99, 255}));
}

TEST_F(HeadlessBackendTest, UnwritableScreenshotReportsThePath) {
  Start(R"({"objects": []})");
  std::string error;
  EXPECT_FALSE(backend_.WriteScreenshot("/nonexistent-dir/x/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform::headless
