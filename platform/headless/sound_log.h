#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_queue.h"

namespace platform::headless {

// Every sound the engine asked to play in a headless run, in order: which object played
// which clip in which frame. The headless backend has no audio device; tests read this.
struct SoundLogEntry {
  std::string source;  // the playing object's path
  std::string clip;    // the clip's name, empty for a clip without one
  std::uint64_t frame = 0;

  friend bool operator==(const SoundLogEntry&, const SoundLogEntry&) = default;
};

class SoundLog {
 public:
  // Copies the queue's events into the log (the caller clears the queue).
  void Record(const SoundQueue& queue);
  const std::vector<SoundLogEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // One line per entry: "sound <frame> <source> <clip>".
  std::string Format() const;

 private:
  std::vector<SoundLogEntry> entries_;
};

}  // namespace platform::headless
