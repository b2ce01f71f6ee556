#include "platform/animation_log.h"

namespace platform {

void AnimationLog::Record(AnimationTriggerRecord record) {
  // Dropping the older half at once keeps the cost per record constant.
  if (records_.size() >= 2 * kKept) {
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kKept));
  }
  records_.push_back(std::move(record));
}

int AnimationLog::Count(std::string_view objectPath, std::string_view trigger) const {
  int count = 0;
  for (const auto& r : records_) {
    if (r.object == objectPath && r.trigger == trigger) ++count;
  }
  return count;
}

}  // namespace platform
