#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/sound_queue.h"

namespace platform::web {

// Plays the engine's sounds through Web Audio. Each clip becomes an AudioBuffer once (keyed
// by the clip, kept while the clip lives) and every play is a buffer source into the
// context's output. Browsers keep audio locked until the player first touches the page; the
// page resumes the context on the first touch or key, and sounds before that are dropped.
class WebAudio {
 public:
  // Takes the sounds queued this frame (the queue is left for the caller to clear).
  void Play(const SoundQueue& queue);
  // Forgets clips no longer held by anything but this player.
  void ReleaseUnused();

 private:
  std::unordered_map<const SoundClip*, std::pair<std::shared_ptr<const SoundClip>, int>> clips_;
  int nextId_ = 1;
};

}  // namespace platform::web
