#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every animation trigger fired, in order.
struct AnimationTriggerRecord {
  std::string object;  // the object's path
  std::string trigger;
  std::uint64_t frame = 0;
};

class AnimationLog {
 public:
  void Record(AnimationTriggerRecord record) { records_.push_back(std::move(record)); }
  const std::vector<AnimationTriggerRecord>& Records() const { return records_; }
  // How many times `trigger` was fired on the object at `objectPath`.
  int Count(std::string_view objectPath, std::string_view trigger) const;
  void Clear() { records_.clear(); }

 private:
  std::vector<AnimationTriggerRecord> records_;
};

}  // namespace platform
