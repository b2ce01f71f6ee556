#pragma once

#include <array>
#include <cstddef>

#include "platform/geometry.h"

namespace platform {

struct InputSnapshot;

// The pointer's presses, moves and releases as a backend receives them, turned into one
// snapshot per frame. Every backend feeds one of these, so every one follows the same rules:
//
// - A frame shows at most one press or one release; later edges wait for later frames.
// - Every press is seen held for at least one frame after the frame it went down in: a
//   release that arrives in the press's frame or in the next one is delivered a frame later.
//   A quick click (a touchpad's tap sends both at once) thus still paints a tile.
// - Between two edges only where the pointer ends up matters.
// - A press made with the secondary (right) mouse button marks its whole stroke, up to and
//   including the release frame.
//
// Positions are whatever the backend uses for the snapshot (screen pixels, origin
// bottom-left). Never allocates.
class PointerEdges {
 public:
  void Press(Vec2 position, bool secondary = false);
  void Move(Vec2 position);
  void Release(Vec2 position);
  // Lets go of the pointer where it last was (the window or page lost it).
  void ReleaseHere();

  // The pointer state once every queued edge has been delivered: whether a new press may
  // start (a backend ignores a second button while the first is down).
  bool HeldAfterQueue() const { return queuedHeld_; }
  // Whether something is still waiting for a later frame.
  bool Pending() const { return queued_ > 0; }

  // Sets the snapshot's pointer fields for the next frame from the edges handled so far.
  void NextFrame(InputSnapshot& snapshot);

 private:
  enum class Kind : unsigned char { Down, Move, Up };
  struct Edge {
    Kind kind = Kind::Move;
    Vec2 position;
    bool secondary = false;
  };
  static constexpr std::size_t kCapacity = 64;

  void Queue(Edge edge);

  std::array<Edge, kCapacity> queue_{};
  std::size_t queued_ = 0;
  bool queuedHeld_ = false;
  bool held_ = false;  // as the last snapshot showed it
  bool secondary_ = false;
  int framesSincePress_ = 0;
  Vec2 position_;
  Vec2 lastQueued_;
};

}  // namespace platform
