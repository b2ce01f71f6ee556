/*
 * Runs the engine for one frame, hands its sounds and then its picture to the output, and reports
 * whether to go on.
 */
#include "platform/frame_step.h"

#include "platform/engine.h"
#include "platform/frame_record.h"

namespace platform {

bool Frame(Engine& engine, const InputSnapshot& input, FrameOutput& output,
           FrameRecord* record) {
  engine.RunFrame(input);
  output.PlaySounds(engine.Sounds());
  engine.Sounds().Clear();
  const std::uint64_t sceneKey = SceneKey(engine);
  if (record != nullptr && record->Repeats(engine.Frame(), sceneKey)) {
    output.KeepShown();
  } else {
    output.Draw(engine.Frame(), sceneKey);
  }
  return !engine.QuitRequested();
}

std::uint64_t SceneKey(const Engine& engine) {
  const auto& objects = engine.Objects();
  // The + 1 keeps 0 for an empty scene: a first object of order 0 gives 1.
  return objects.empty() ? 0 : objects.front()->SceneOrder() + 1;
}

}  // namespace platform
