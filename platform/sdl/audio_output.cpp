/*
 * Plays queued sounds through an SDL device, with one mixer shared by two threads: Play starts
 * sounds from the game's side, while SDL's audio thread pulls mixed frames through Callback. Play
 * holds the device lock while it changes the mixer, because SDL keeps the callback out for that
 * time. A device id of 0 marks the silent state, in which Play and SetPaused do nothing.
 */
#include "platform/sdl/audio_output.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace platform::sdl {

namespace {
constexpr int kWantedRate = 44100;
constexpr int kBufferFrames = 1024;
}  // namespace

AudioOutput::AudioOutput(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Write(std::string("no audio device, the game plays without sound: ") + SDL_GetError());
    return;
  }
  subsystemOpen_ = true;
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The mixer resamples every clip itself, so any device rate will do; format and channels
  // are converted by SDL when the device differs.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    log.Write(std::string("no audio device, the game plays without sound: ") + SDL_GetError());
    return;
  }
  // SDL opens devices paused, so the callback cannot run while the mixer is replaced by one at the
  // device's real rate; unpausing must stay last.
  mixer_ = SoundMixer(have.freq);
  device_ = device;
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  // Closing ends the callback before mixer_, which it uses, is destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Play(const SoundQueue& queue) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.ReleaseFinished();
  for (const SoundEvent& event : queue.Events()) mixer_.Play(event.clip, event.volume);
  SDL_UnlockAudioDevice(device_);
}

void AudioOutput::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto* output = static_cast<AudioOutput*>(self);
  // A stereo float frame takes 8 bytes, so 8192 bytes make 1024 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  output->mixer_.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform::sdl
