#include "platform/animation_log.h"

namespace platform {

int AnimationLog::Count(std::string_view objectPath, std::string_view trigger) const {
  int count = 0;
  for (const auto& r : records_) {
    if (r.object == objectPath && r.trigger == trigger) ++count;
  }
  return count;
}

}  // namespace platform
