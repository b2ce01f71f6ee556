/*
 * Checks the mixer by feeding it clips of constant samples and reading back interleaved stereo
 * floats. A test hands clips to Play, pulls frames through Mix and compares them with sample /
 * 32768 times the volume. A finished voice keeps its clip until ReleaseFinished, so the order of
 * calls matters where lifetimes are checked.
 */
#include "platform/sdl/sound_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::SoundClip;
using platform::sdl::SoundMixer;

constexpr int kRate = 44100;

// A flat value makes the expected output easy to derive: 16384 / 32768 is 0.5 anywhere in the
// clip. With 0 frames the clip exists but has no samples.
std::shared_ptr<SoundClip> Constant(int frames, std::int16_t value, int channels = 1,
                                    int rate = kRate) {
  auto clip = std::make_shared<SoundClip>();
  clip->sampleRate = rate;
  clip->channels = channels;
  clip->samples.assign(static_cast<std::size_t>(frames * channels), value);
  return clip;
}

std::vector<float> Mix(SoundMixer& mixer, int frames) {
  // The fill value lies outside the range the mixer clips to, so skipped frames or adding to old
  // contents show up in the comparisons.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2, 123.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(SoundMixer, SilenceWithoutVoicesOverwritesTheBuffer) {
  SoundMixer mixer(kRate);
  for (float s : Mix(mixer, 64)) EXPECT_EQ(s, 0.0f);
}

TEST(SoundMixer, MonoPlaysOnBothSidesForTheClipsLengthThenStops) {
  SoundMixer mixer(kRate);
  mixer.Play(Constant(100, 16384), 1.0f);
  const std::vector<float> out = Mix(mixer, 150);
  for (int i = 0; i < 100; ++i) {
    ASSERT_FLOAT_EQ(out[2 * i], 0.5f) << i;
    ASSERT_FLOAT_EQ(out[2 * i + 1], 0.5f) << i;
  }
  for (int i = 100; i < 150; ++i) ASSERT_EQ(out[2 * i], 0.0f) << i;
  EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundMixer, StereoKeepsItsSidesApart) {
  SoundMixer mixer(kRate);
  auto clip = Constant(10, 0, 2);
  for (int i = 0; i < 10; ++i) clip->samples[static_cast<std::size_t>(2 * i)] = 8192;
  mixer.Play(clip, 1.0f);
  const std::vector<float> out = Mix(mixer, 10);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.0f);
}

TEST(SoundMixer, VolumeScalesAndVoicesAddUpToTheLimit) {
  SoundMixer mixer(kRate);
  mixer.Play(Constant(10, 16384), 0.5f);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.25f);
  // The first voice gives 0.25 and these two add about 0.92 apiece; the sum of about 2.08 must
  // come out as 1.0.
  mixer.Play(Constant(10, 30000), 1.0f);
  mixer.Play(Constant(10, 30000), 1.0f);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.0f);  // clipped, not wrapped
}

TEST(SoundMixer, ClipsAreResampledToTheOutputRate) {
  SoundMixer mixer(kRate);
  // At half the output rate, 100 frames last 200 output frames. Frame 199 falls at source position
  // 99.5, beyond the last sample's index, and must still be at full level.
  mixer.Play(Constant(100, 16384, 1, kRate / 2), 1.0f);
  const std::vector<float> out = Mix(mixer, 250);
  EXPECT_FLOAT_EQ(out[2 * 199], 0.5f);
  EXPECT_EQ(out[2 * 200], 0.0f);
}

TEST(SoundMixer, AFullMixerGivesTheOldestVoiceToANewSound) {
  SoundMixer mixer(kRate);
  for (int i = 0; i < SoundMixer::kVoiceCount; ++i) mixer.Play(Constant(1000, 1000), 1.0f);
  mixer.Play(Constant(1000, 2000), 1.0f);
  EXPECT_EQ(mixer.ActiveVoices(), SoundMixer::kVoiceCount);
  // One voice of 1000 has made way for 2000. The sum must stay below 32768 or the mix clips, which
  // holds up to 31 voices: 30 * 1000 + 2000 = 32000.
  const float expected = static_cast<float>((SoundMixer::kVoiceCount - 1) * 1000 + 2000) / 32768.0f;
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], expected);
}

TEST(SoundMixer, FinishedClipsAreReleasedOnlyWhenAsked) {
  SoundMixer mixer(kRate);
  auto clip = Constant(10, 100);
  mixer.Play(clip, 1.0f);
  EXPECT_EQ(clip.use_count(), 2);
  Mix(mixer, 20);
  // The audio thread never frees memory: the clip stays referenced until the game's thread
  // releases it.
  EXPECT_EQ(clip.use_count(), 2);
  mixer.ReleaseFinished();
  EXPECT_EQ(clip.use_count(), 1);
}

struct BadSound {
  std::string name;
  std::shared_ptr<SoundClip> clip;
  float volume;
};

// Test names say which case failed; the parameter prints as its name.
void PrintTo(const BadSound& c, std::ostream* os) {
  *os << c.name;
}

class SoundMixerRefuses : public testing::TestWithParam<BadSound> {};

TEST_P(SoundMixerRefuses, WithoutPlayingAnything) {
  SoundMixer mixer(kRate);
  mixer.Play(GetParam().clip, GetParam().volume);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  for (float s : Mix(mixer, 16)) EXPECT_EQ(s, 0.0f);
}

// A row has one fault and is otherwise playable, so a failure points at the check concerned.
INSTANTIATE_TEST_SUITE_P(
    BadSounds, SoundMixerRefuses,
    testing::Values(BadSound{"NoClip", nullptr, 1.0f},
                    BadSound{"NoSamples", Constant(0, 100), 1.0f},
                    BadSound{"ZeroRate", Constant(10, 100, 1, 0), 1.0f},
                    BadSound{"AbsurdRate", Constant(10, 100, 1, 2'000'000'000), 1.0f},
                    BadSound{"ThreeChannels", Constant(10, 100, 3), 1.0f},
                    BadSound{"Silent", Constant(10, 100), 0.0f},
                    BadSound{"NegativeVolume", Constant(10, 100), -1.0f},
                    BadSound{"NotANumber", Constant(10, 100),
                             std::numeric_limits<float>::quiet_NaN()}),
    [](const testing::TestParamInfo<BadSound>& info) { return info.param.name; });

TEST(SoundMixer, AnUnusableOutputRateFallsBack) {
  SoundMixer mixer(0);
  mixer.Play(Constant(10, 16384), 1.0f);
  // The first frame of a flat clip reads 0.5 at any rate, so the fallback rate itself is not
  // pinned here.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.5f);
}

}  // namespace
