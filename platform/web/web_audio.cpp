/*
 * Turns queued sound events into Web Audio playback. Play() uploads a clip's samples to the page
 * the first time it is heard, under an integer id, and later plays refer to that id alone. The C++
 * map and the page's table of buffers are kept in step: ReleaseUnused() removes a clip from both.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, nonogram_audio_ready, (), {
  return (Module.nonogramAudio && Module.nonogramAudio.state === 'running') ? 1 : 0;
});

// Needs an existing audio context, which Play() ensures by checking nonogram_audio_ready() first.
EM_JS(void, nonogram_audio_define, (int id, const std::int16_t* samples, int frames, int channels,
                                    int rate), {
  const ctx = Module.nonogramAudio;
  const buffer = ctx.createBuffer(channels, Math.max(frames, 1), rate);
  const base = samples >> 1;
  for (let c = 0; c < channels; ++c) {
    const out = buffer.getChannelData(c);
    // Samples are interleaved 16-bit values, so stereo frame 3 of channel 1 is at base + 7.
    // Dividing by 32768 maps -32768 to -1 and 16384 to 0.5.
    for (let i = 0; i < frames; ++i) out[i] = HEAP16[base + i * channels + c] / 32768;
  }
  (Module.nonogramClips = Module.nonogramClips || {})[id] = buffer;
});

// A source node can be started only once, so each play makes its own, and plays of one clip may
// overlap.
EM_JS(void, nonogram_audio_play, (int id, float volume), {
  const ctx = Module.nonogramAudio;
  const buffer = Module.nonogramClips && Module.nonogramClips[id];
  if (!buffer) return;
  const source = ctx.createBufferSource();
  source.buffer = buffer;
  const gain = ctx.createGain();
  gain.gain.value = volume;
  source.connect(gain).connect(ctx.destination);
  source.start();
});

EM_JS(void, nonogram_audio_forget, (int id), {
  if (Module.nonogramClips) delete Module.nonogramClips[id];
});
// clang-format on

namespace platform::web {

void WebAudio::Play(const SoundQueue& queue) {
  if (queue.Events().empty() || nonogram_audio_ready() == 0) return;
  for (const SoundEvent& event : queue.Events()) {
    const SoundClip* clip = event.clip.get();
    // Unusable clips are skipped before they get an id. The negated volume test also catches NaN.
    if (clip == nullptr || clip->channels < 1 || clip->channels > 2 || clip->sampleRate < 3000 ||
        clip->sampleRate > 384000 || clip->FrameCount() == 0 || !(event.volume > 0.0f)) {
      continue;
    }
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
      const int id = nextId_++;
      nonogram_audio_define(id, clip->samples.data(), clip->FrameCount(), clip->channels,
                            clip->sampleRate);
      // The map holds a shared pointer, so the clip's address can't be reused by another clip
      // while it serves as the key.
      it = clips_.emplace(clip, std::make_pair(event.clip, id)).first;
    }
    nonogram_audio_play(it->second.second, event.volume);
  }
}

void WebAudio::ReleaseUnused() {
  for (auto it = clips_.begin(); it != clips_.end();) {
    // A count of one means the map's own pointer is the last.
    if (it->second.first.use_count() == 1) {
      nonogram_audio_forget(it->second.second);
      it = clips_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::web
