#include "platform/sequence.h"

#include <algorithm>

namespace platform {

Sequence& Sequence::Wait(float seconds) {
  steps_.push_back({std::max(seconds, 0.0f), {}});
  return *this;
}

Sequence& Sequence::Then(std::function<void()> action) {
  steps_.push_back({0.0f, std::move(action)});
  return *this;
}

void Sequence::Advance(float deltaTime) {
  if (finished_) return;
  if (waiting_) {
    waited_ += deltaTime;
    if (waited_ < steps_[next_].wait) return;
    waiting_ = false;
    ++next_;
  }
  while (!finished_ && next_ < steps_.size()) {
    Step& step = steps_[next_];
    if (!step.action) {
      // A wait begins in this frame; time counts from the next frame on.
      waiting_ = true;
      waited_ = 0.0f;
      return;
    }
    ++next_;
    // Taken out first: the action may add steps (moving the vector) or stop the sequence.
    std::function<void()> action = std::move(step.action);
    action();
  }
  finished_ = true;
}

}  // namespace platform
