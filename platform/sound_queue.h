#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_clip.h"

namespace platform {

// One Play() call: what to mix, from where, in which frame.
struct SoundEvent {
  std::shared_ptr<const SoundClip> clip;
  std::string sourceObject;  // the path of the playing object
  float volume = 1.0f;
  std::uint64_t frame = 0;
};

// The sounds played since the backend last drained the queue.
class SoundQueue {
 public:
  void Push(SoundEvent event) { events_.push_back(std::move(event)); }
  const std::vector<SoundEvent>& Events() const { return events_; }
  // Backends call this after taking the events; the capacity is kept.
  void Clear() { events_.clear(); }

 private:
  std::vector<SoundEvent> events_;
};

}  // namespace platform
