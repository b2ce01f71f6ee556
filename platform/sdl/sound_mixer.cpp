/*
 * Mixes playing clips into interleaved stereo floats, resampling each to the output rate. Play
 * assigns a clip to a voice, Mix advances the voices and stops those that run out, and
 * ReleaseFinished later lets go of their clips. All of them work on voices_ without a lock, so a
 * caller with several threads has to keep the calls apart.
 */
#include "platform/sdl/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr int kDefaultRate = 44100;
constexpr int kFracBits = 32;
// Positions are fixed point: whole frames in the upper 32 bits, the fraction in the lower 32.
constexpr std::uint64_t kOne = std::uint64_t{1} << kFracBits;
constexpr float kSampleScale = 1.0f / 32768.0f;
// Rates beyond this are not audio; refusing them keeps the fixed-point step in range.
constexpr int kMaxRate = 1'000'000;

// One channel of a clip at a fractional frame, linearly interpolated; past the end it holds
// the last frame.
float SampleAt(const SoundClip& clip, std::uint64_t position, int channel, int frames) {
  // The position must lie before the clip's end, which Mix checks first; only the second frame of
  // the pair is clamped.
  const std::uint64_t whole = position >> kFracBits;
  const float t = static_cast<float>(position & (kOne - 1)) / static_cast<float>(kOne);
  const std::size_t i0 = static_cast<std::size_t>(whole);
  const std::size_t i1 = std::min<std::size_t>(i0 + 1, static_cast<std::size_t>(frames) - 1);
  const std::size_t c = static_cast<std::size_t>(clip.channels);
  const float a = clip.samples[i0 * c + static_cast<std::size_t>(channel)];
  const float b = clip.samples[i1 * c + static_cast<std::size_t>(channel)];
  return (a + (b - a) * t) * kSampleScale;
}

}  // namespace

SoundMixer::SoundMixer(int outputRate)
    : outputRate_(outputRate > 0 && outputRate <= kMaxRate ? outputRate : kDefaultRate) {}

void SoundMixer::Play(std::shared_ptr<const SoundClip> clip, float volume) {
  if (!clip || clip->sampleRate <= 0 || clip->sampleRate > kMaxRate) return;
  if (clip->channels != 1 && clip->channels != 2) return;
  if (clip->FrameCount() <= 0 || !std::isfinite(volume) || volume <= 0.0f) return;

  Voice* chosen = nullptr;
  for (Voice& v : voices_) {
    if (!v.playing) {
      chosen = &v;
      break;
    }
  }
  if (chosen == nullptr) {
    // With every voice busy, the one started longest ago is cut off; starts_ only counts up, so
    // the smallest number is the oldest.
    chosen = &*std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
      return a.started < b.started;
    });
  }
  // A 22050 Hz clip at 44100 Hz output steps by half a frame, 1 << 31. This has to come before the
  // move below, which empties clip.
  chosen->step = (static_cast<std::uint64_t>(clip->sampleRate) << kFracBits) /
                 static_cast<std::uint64_t>(outputRate_);
  chosen->clip = std::move(clip);
  chosen->position = 0;
  chosen->volume = volume;
  chosen->started = ++starts_;
  chosen->playing = true;
}

void SoundMixer::Mix(float* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
  for (Voice& v : voices_) {
    if (!v.playing) continue;
    const SoundClip& clip = *v.clip;
    const int clipFrames = clip.FrameCount();
    const std::uint64_t end = static_cast<std::uint64_t>(clipFrames) << kFracBits;
    const bool stereo = clip.channels == 2;
    for (int i = 0; i < frames; ++i) {
      // Tested before sampling, so a clip that ends exactly with the buffer stays playing until
      // the next Mix.
      if (v.position >= end) {
        v.playing = false;
        break;
      }
      const float left = SampleAt(clip, v.position, 0, clipFrames) * v.volume;
      const float right = stereo ? SampleAt(clip, v.position, 1, clipFrames) * v.volume : left;
      out[2 * i] += left;
      out[2 * i + 1] += right;
      v.position += v.step;
    }
  }
  // Clamped only after all voices are summed: 0.9 + 0.6 - 0.7 gives 0.8, while clamping along the
  // way would give 0.3.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// Mix only clears the playing flag, so dropping a finished clip, and perhaps freeing its samples,
// is left to this call or to a Play that reuses the voice.
void SoundMixer::ReleaseFinished() {
  for (Voice& v : voices_) {
    if (!v.playing) v.clip.reset();
  }
}

int SoundMixer::ActiveVoices() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

}  // namespace platform::sdl
