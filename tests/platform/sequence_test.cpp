/*
 * Pins down in which engine frame each step of a sequence runs. Sequences are started on an owner
 * object, mostly between frames, and begin in the next frame; RunFrames then advances the engine
 * by equal durations. The steps note the frame count or raise a counter in the test's locals,
 * which they hold by reference, so those locals must outlive the frames that are run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "temp_data.h"

namespace platform {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  void RunFrames(int n, float dt) {
    InputSnapshot in;
    in.deltaTime = dt;
    for (int i = 0; i < n; ++i) engine.RunFrame(in);
  }
  testing::TempData data;
  MemoryLog log;
  Engine engine{data.Root(), log};
};

struct WaitCase {
  float wait;
  float frameDuration;
  std::uint64_t expectedFrame;  // frames count from 1; the sequence starts before frame 1
};

class SequenceWaitTest : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaitTest, ContinuesInTheFirstFrameWhoseDurationsReachTheWait) {
  const WaitCase c = GetParam();
  SceneObject& owner = engine.CreateObject("Owner");
  // Frames count from 1, so a 0 left here means that the step never ran.
  std::uint64_t ranIn = 0;
  owner.StartSequence().Wait(c.wait).Then([&] { ranIn = engine.FrameCount(); });
  RunFrames(12, c.frameDuration);
  EXPECT_EQ(ranIn, c.expectedFrame);
}

// The frame in which a wait begins adds nothing to it: 0.5 s at 0.125 s begins in frame 1 and
// fills up over frames 2 to 5. A wait of 0.3 s at 0.25 s has only 0.25 s after frame 2, so it ends
// in frame 3.
INSTANTIATE_TEST_SUITE_P(Waits, SequenceWaitTest,
                         ::testing::Values(WaitCase{0.5f, 0.125f, 5},  // begins in frame 1
                                           WaitCase{0.0f, 0.125f, 2},  // always a frame later
                                           WaitCase{-1.0f, 0.125f, 2}, WaitCase{0.3f, 0.25f, 3},
                                           WaitCase{0.25f, 0.25f, 2}, WaitCase{1.0f, 0.5f, 3}));

TEST_F(SequenceTest, ChainRunsStepsInOrderAcrossFrames) {
  SceneObject& owner = engine.CreateObject("Owner");
  std::vector<std::pair<char, std::uint64_t>> steps;
  // The character is captured by copy because the parameter is gone by the time the step runs.
  auto mark = [&](char c) { return [&, c] { steps.emplace_back(c, engine.FrameCount()); }; };
  owner.StartSequence().Then(mark('a')).Wait(0.25f).Then(mark('b')).Then(mark('c')).Wait(0.5f).Then(
      mark('d'));
  RunFrames(6, 0.25f);
  // The second wait begins in frame 2, when the first ends, and gets its 0.5 s from frames 3 and
  // 4.
  std::vector<std::pair<char, std::uint64_t>> expected = {{'a', 1}, {'b', 2}, {'c', 2}, {'d', 4}};
  EXPECT_EQ(steps, expected);
}

TEST_F(SequenceTest, StoppedSequencesNeverContinue) {
  SceneObject& owner = engine.CreateObject("Owner");
  int byId = 0;
  int all = 0;
  int kept = 0;
  Sequence::Id id = owner.StartSequence().Wait(0.1f).Then([&] { ++byId; }).GetId();
  owner.StartSequence().Wait(0.1f).Then([&] { ++kept; });
  RunFrames(1, 0.05f);
  // The wait has begun but not ended here. Stopping by id must leave the owner's other sequence
  // running.
  owner.StopSequence(id);
  RunFrames(4, 0.05f);
  EXPECT_EQ(byId, 0);
  EXPECT_EQ(kept, 1);

  owner.StartSequence().Wait(0.1f).Then([&] { ++all; });
  owner.StopAllSequences();
  RunFrames(4, 0.05f);
  EXPECT_EQ(all, 0);
}

TEST_F(SequenceTest, ASecondSequenceRunsAlongsideTheFirst) {
  // Two taps during one wait: both sequences finish and both act.
  SceneObject& owner = engine.CreateObject("Owner");
  int submits = 0;
  owner.StartSequence().Wait(0.2f).Then([&] { ++submits; });
  RunFrames(1, 0.1f);
  owner.StartSequence().Wait(0.2f).Then([&] { ++submits; });
  // The first sequence ends in frame 3; the second begins in frame 2 and ends in frame 4.
  RunFrames(5, 0.1f);
  EXPECT_EQ(submits, 2);
}

TEST_F(SequenceTest, AStepMayStartAnotherSequenceThatRunsInTheSamePhase) {
  SceneObject& owner = engine.CreateObject("Owner");
  std::vector<std::uint64_t> frames;
  // The inner sequence is added while the owner's sequences are being run, so the engine must cope
  // with the set growing under it.
  owner.StartSequence().Then(
      [&] { owner.StartSequence().Then([&] { frames.push_back(engine.FrameCount()); }); });
  RunFrames(2, 0.1f);
  EXPECT_EQ(frames, std::vector<std::uint64_t>{1});
}

TEST_F(SequenceTest, NegativeOrNanFrameDurationsCountAsZero) {
  SceneObject& owner = engine.CreateObject("Owner");
  int ran = 0;
  owner.StartSequence().Wait(0.1f).Then([&] { ++ran; });
  RunFrames(1, 0.0f);
  RunFrames(3, -1.0f);
  // A NaN added to the waited time would stick, and no later comparison with the wait could
  // succeed.
  RunFrames(3, std::nanf(""));
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(engine.Time(), 0.0);
  RunFrames(1, 0.1f);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace platform
