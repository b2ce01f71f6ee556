#include "platform/frame_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "temp_data.h"

namespace platform {
namespace {

// Plays its object's sound in its first frame and asks to quit in its third.
class PlayThenQuit : public Behaviour {
 public:
  void Update() override {
    ++frames_;
    if (frames_ == 1) Object().GetSoundSource()->Play();
    if (frames_ == 3) Object().Engine().Quit();
  }

 private:
  int frames_ = 0;
};

// What a backend sees of each frame, in the order it sees it.
class RecordingOutput : public FrameOutput {
 public:
  void PlaySounds(const SoundQueue& sounds) override {
    calls.push_back("sounds " + std::to_string(sounds.Events().size()));
  }
  void Draw(const RenderList& frame, std::uint64_t sceneKey) override {
    calls.push_back("draw " + std::to_string(frame.quads.size()));
    keys.push_back(sceneKey);
  }
  std::vector<std::string> calls;
  std::vector<std::uint64_t> keys;
};

constexpr const char* kScene = R"({"objects": [
  {"name": "Player", "sprite": {"color": [1, 1, 1, 1]}, "mesh": {},
   "behaviours": [{"type": "PlayThenQuit"}]}]})";

TEST(FrameStep, RunsTheFrameThenHandsOverItsSoundsAndItsDrawing) {
  testing::TempData data;
  data.WriteScene("Step", kScene);
  MemoryLog log;
  Engine engine(data.Root(), log);
  engine.Behaviours().Register<PlayThenQuit>("PlayThenQuit");
  ASSERT_TRUE(engine.StartScene("Step"));
  auto clip = std::make_shared<SoundClip>();
  clip->samples.assign(441, 0);
  engine.Find("Player")->AddSoundSource().SetClip(clip);

  RecordingOutput output;
  InputSnapshot input;
  EXPECT_TRUE(Frame(engine, input, output));
  EXPECT_TRUE(engine.Sounds().Events().empty());  // handed over, then cleared
  EXPECT_TRUE(Frame(engine, input, output));
  EXPECT_FALSE(Frame(engine, input, output));  // the game asked to quit
  EXPECT_EQ(output.calls, (std::vector<std::string>{"sounds 1", "draw 1", "sounds 0", "draw 1",
                                                    "sounds 0", "draw 1"}));
  EXPECT_EQ(output.keys[0], output.keys[2]);
  EXPECT_EQ(output.keys[0], SceneKey(engine));

  ASSERT_TRUE(engine.StartScene("Step"));
  EXPECT_NE(SceneKey(engine), output.keys[0]);  // a new scene, a new key
}

}  // namespace
}  // namespace platform
