#pragma once

// The platform services the game model reaches through platform::GetServices(), held in
// memory for fuzz entry points, and a reset of ApplicationModel between inputs so one input's
// leftovers never decide the next one's outcome.

#include <string_view>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/text_resources.h"

namespace fuzz {

// Drops every message: a fuzz run writes millions and only crashes matter.
class DiscardingLog : public platform::Log {
 public:
  void Write(std::string_view) override {}
};

struct GameServices {
  platform::MemoryPreferenceStore prefs;
  platform::MemoryTextResources texts;
  DiscardingLog log;
  platform::Device device;

  // Points platform::GetServices() here. The object must outlive every use of the services.
  void Install();
};

// ApplicationModel back at its program-start values: no packs, no choice, no progress,
// settings off, colours zero.
void ResetApplicationModel();

}  // namespace fuzz
