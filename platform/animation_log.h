#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An animation trigger fired.
struct AnimationTriggerRecord {
  std::string object;  // the object's path
  std::string trigger;
  std::uint64_t frame = 0;
};

// The triggers fired lately: at least the latest kKept, never more than twice as many, so a
// long session on one board (every filled tile fires one) does not grow without end.
class AnimationLog {
 public:
  static constexpr std::size_t kKept = 4096;
  void Record(AnimationTriggerRecord record);
  const std::vector<AnimationTriggerRecord>& Records() const { return records_; }
  // How many times `trigger` was fired on the object at `objectPath`.
  int Count(std::string_view objectPath, std::string_view trigger) const;
  void Clear() { records_.clear(); }

 private:
  std::vector<AnimationTriggerRecord> records_;
};

}  // namespace platform
