/*
 * Copies queued sound events into entries that accumulate until cleared, and formats them as text,
 * writing "-" for an empty clip name so each line keeps its last field.
 */
#include "platform/headless/sound_log.h"

namespace platform::headless {

void SoundLog::Record(const SoundQueue& queue) {
  for (const SoundEvent& e : queue.Events()) {
    entries_.push_back({e.sourceObject, e.clip ? e.clip->name : std::string(), e.frame});
  }
}

std::string SoundLog::Format() const {
  std::string out;
  for (const SoundLogEntry& e : entries_) {
    out += "sound " + std::to_string(e.frame) + " " + e.source + " " +
           (e.clip.empty() ? std::string("-") : e.clip) + "\n";
  }
  return out;
}

}  // namespace platform::headless
