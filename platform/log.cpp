/*
 * Prints messages by explicit length, since a string_view need not be null-terminated, and finds
 * remembered ones by whole-message equality.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void StderrLog::Write(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

bool MemoryLog::Contains(std::string_view message) const {
  return std::find(messages_.begin(), messages_.end(), message) != messages_.end();
}

}  // namespace platform
