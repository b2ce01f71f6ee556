#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class SceneObject;

// A timed routine owned by a scene object: a chain of steps, each either a wait of some
// seconds or an action. Built right after SceneObject::StartSequence():
//
//   source.Play();
//   Object().StartSequence().Wait(source.ClipLength()).Then([this] { Submit(); });
//
// The frame loop advances sequences after every Update: a new sequence runs its leading
// actions in the next sequence phase (the same frame when started from Update or from another
// sequence, the next frame when started from LateUpdate or outside a frame); a wait of t seconds
// begun in frame N ends in the first later frame whose durations since frame N add up to at least
// t, and the following actions run in that frame's sequence phase. A sequence ends after its last
// step, when stopped, when its object is destroyed or when its scene ends; its steps never run
// after that. Sequences keep running while their object is inactive.
class Sequence {
 public:
  using Id = std::uint64_t;

  Sequence(SceneObject& owner, Id id) : owner_(&owner), id_(id) {}
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  // Appends a wait; negative waits count as 0.
  Sequence& Wait(float seconds);
  // Appends an action. An action may start other sequences or load a scene.
  Sequence& Then(std::function<void()> action);

  Id GetId() const { return id_; }
  SceneObject& Owner() const { return *owner_; }
  bool Finished() const { return finished_; }
  void Stop() { finished_ = true; }

  // Frame loop only: advance by the frame's duration.
  void Advance(float deltaTime);

 private:
  struct Step {
    float wait = 0.0f;
    std::function<void()> action;  // empty for a wait
  };

  SceneObject* owner_;
  Id id_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  float waited_ = 0.0f;
  bool waiting_ = false;
  bool finished_ = false;
};

}  // namespace platform
