#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/sound_clip.h"

namespace platform::sdl {

// A small software mixer: a few voices, each playing one clip from start to end at its volume,
// resampled to the output rate and summed into interleaved stereo floats (mono clips go to
// both sides). When every voice is busy a new sound takes the voice that has played longest.
//
// Play and ReleaseFinished run on the game's thread, Mix on the audio thread; the caller
// keeps them apart (AudioOutput holds the device lock around the first two). Mix never
// allocates or frees: finished voices keep their clip until ReleaseFinished drops it.
class SoundMixer {
 public:
  static constexpr int kVoiceCount = 8;

  // `outputRate` in frames per second; values below 1 count as 44100.
  explicit SoundMixer(int outputRate);

  // Starts `clip` on a voice. Empty clips, clips without a usable rate or channel count and
  // silent or non-finite volumes are ignored.
  void Play(std::shared_ptr<const SoundClip> clip, float volume);
  // Writes `frames` stereo frames (2 * frames floats) to `out`, overwriting it.
  void Mix(float* out, int frames);
  // Drops the clips of voices that have finished.
  void ReleaseFinished();
  // Voices playing now.
  int ActiveVoices() const;

 private:
  struct Voice {
    std::shared_ptr<const SoundClip> clip;
    // Position in clip frames, 32.32 fixed point, and the step per output frame.
    std::uint64_t position = 0;
    std::uint64_t step = 0;
    float volume = 1.0f;
    bool playing = false;
    std::uint64_t started = 0;  // start counter, to find the oldest voice
  };

  int outputRate_;
  std::uint64_t starts_ = 0;
  std::array<Voice, kVoiceCount> voices_;
};

}  // namespace platform::sdl
