#include "platform/pointer_edges.h"

#include <algorithm>

#include "platform/input.h"

namespace platform {

namespace {
// The press frame, then one frame held, then the release may show.
constexpr int kFramesBeforeRelease = 2;
}  // namespace

void PointerEdges::Queue(Edge edge) {
  lastQueued_ = edge.position;
  if (edge.kind == Kind::Move) {
    if (queued_ > 0 && queue_[queued_ - 1].kind == Kind::Move) {
      queue_[queued_ - 1].position = edge.position;
      return;
    }
    if (queued_ == kCapacity) return;
  } else if (queued_ == kCapacity) {
    if (edge.kind == Kind::Down) return;  // that press is lost, the pointer stays up
    // A release must get through or the pointer would stay stuck: the last queued press is
    // taken back instead, with everything after it.
    while (queued_ > 0 && queue_[queued_ - 1].kind != Kind::Down) --queued_;
    if (queued_ > 0) {
      --queued_;
    } else {
      queue_[kCapacity - 1] = edge;  // no press queued: the release replaces the last move
      queued_ = kCapacity;
    }
    queuedHeld_ = false;
    return;
  }
  queue_[queued_++] = edge;
  if (edge.kind == Kind::Down) queuedHeld_ = true;
  if (edge.kind == Kind::Up) queuedHeld_ = false;
}

void PointerEdges::Press(Vec2 position, bool secondary) {
  if (queuedHeld_) return;
  Queue({Kind::Down, position, secondary});
}

void PointerEdges::Move(Vec2 position) {
  Queue({Kind::Move, position, false});
}

void PointerEdges::Release(Vec2 position) {
  if (!queuedHeld_) return;
  Queue({Kind::Up, position, false});
}

void PointerEdges::ReleaseHere() {
  Release(lastQueued_);
}

void PointerEdges::NextFrame(InputSnapshot& snapshot) {
  snapshot.pointerDown = false;
  snapshot.pointerUp = false;
  if (held_) ++framesSincePress_;
  std::size_t used = 0;
  for (; used < queued_; ++used) {
    const Edge& edge = queue_[used];
    if (edge.kind == Kind::Move) {
      position_ = edge.position;
      continue;
    }
    if (snapshot.pointerDown || snapshot.pointerUp) break;
    if (edge.kind == Kind::Down) {
      snapshot.pointerDown = true;
      held_ = true;
      secondary_ = edge.secondary;
      framesSincePress_ = 0;
    } else {
      if (framesSincePress_ < kFramesBeforeRelease) break;
      snapshot.pointerUp = true;
      held_ = false;
    }
    position_ = edge.position;
  }
  std::copy(queue_.begin() + static_cast<std::ptrdiff_t>(used),
            queue_.begin() + static_cast<std::ptrdiff_t>(queued_), queue_.begin());
  queued_ -= used;

  snapshot.pointerHeld = held_;
  snapshot.pointerSecondary = (held_ || snapshot.pointerUp) && secondary_;
  snapshot.pointerPosition = position_;
}

}  // namespace platform
