#pragma once

#include <cstdint>

namespace platform {

class Engine;
struct InputSnapshot;
struct RenderList;
class SoundQueue;

// What a backend supplies to show one frame: something that draws a render list and
// something that plays sounds. Neither is called outside Frame().
class FrameOutput {
 public:
  virtual ~FrameOutput() = default;
  // Mixes the sounds the frame started (the queue is cleared right after).
  virtual void PlaySounds(const SoundQueue& sounds) = 0;
  // Draws the frame into the backend's target without presenting it. `sceneKey` changes
  // whenever a new scene has been built, so caches of the old scene's pictures can go.
  virtual void Draw(const RenderList& frame, std::uint64_t sceneKey) = 0;
  // Called instead of Draw() when the frame shows exactly what the last drawn one showed:
  // the backend keeps what is on screen (no drawing, no presenting).
  virtual void KeepShown() {}
};

class FrameRecord;

// One frame of the game, the same on every backend:
//
//   input snapshot -> Engine::RunFrame -> sounds -> drawing
//
// A backend owns only what is around it: reading its input into the snapshot (with the frame
// duration it measured or fixed), the screen size and orientation set on the engine before,
// and the pacing and presenting after. The desktop calls it from its loop
// (platform/sdl/desktop_backend.cpp); a browser calls it from its frame callback. Returns
// false once the game has asked to quit: the backend then calls Engine::NotifyQuitOrSuspend()
// and stops calling Frame(). With a `record`, a frame that shows what the last drawn one
// showed is not drawn (FrameOutput::KeepShown); the update runs all the same.
bool Frame(Engine& engine, const InputSnapshot& input, FrameOutput& output,
           FrameRecord* record = nullptr);

// A number that changes whenever a new scene has been built (scene order numbers are never
// reused, so the first object's number changes with every scene).
std::uint64_t SceneKey(const Engine& engine);

}  // namespace platform
