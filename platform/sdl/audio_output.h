#pragma once

#include <cstdint>

#include "platform/sdl/sound_mixer.h"
#include "platform/sound_queue.h"

namespace platform {
class Log;
}

namespace platform::sdl {

// The SDL audio device the game's sounds are mixed into. Without a usable device (no sound
// card, no sound server) the game still runs: the problem is logged once and every sound is
// dropped. Needs SDL initialised; opens the audio subsystem itself.
class AudioOutput {
 public:
  // `log` must outlive the output.
  explicit AudioOutput(Log& log);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool Available() const { return device_ != 0; }
  // Starts every sound of the queue (the caller clears it afterwards).
  void Play(const SoundQueue& queue);
  // Silences the device while the window is minimised, and resumes it.
  void SetPaused(bool paused);

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  bool subsystemOpen_ = false;
  SoundMixer mixer_{44100};
};

}  // namespace platform::sdl
