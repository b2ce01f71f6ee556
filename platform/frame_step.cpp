#include "platform/frame_step.h"

#include "platform/engine.h"

namespace platform {

bool Frame(Engine& engine, const InputSnapshot& input, FrameOutput& output) {
  engine.RunFrame(input);
  output.PlaySounds(engine.Sounds());
  engine.Sounds().Clear();
  output.Draw(engine.Frame(), SceneKey(engine));
  return !engine.QuitRequested();
}

std::uint64_t SceneKey(const Engine& engine) {
  const auto& objects = engine.Objects();
  return objects.empty() ? 0 : objects.front()->SceneOrder() + 1;
}

}  // namespace platform
