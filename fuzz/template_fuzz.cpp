// A template file as the engine instantiates it, into an empty running scene over the shipped
// data with the game's board controllers registered; then a few frames, a stroke and a draw.
// A second copy goes under the first one, as the board nests its tiles.
#include <cstdint>
#include <span>

#include "board/level_opening.h"
#include "fuzz_support.h"
#include "platform/scene_description.h"
#include "scene_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::TemplateParseResult parsed =
      platform::ParseTemplate(fuzz::AsText(std::span(data, size)), "templates/fuzz.json");
  if (!parsed.object) {
    fuzz::Expect(!parsed.error.empty(), "a refused template says why");
    return 0;
  }
  static fuzz::SceneHarness harness(fuzz::ShippedDataRoot());
  harness.ResetForInput();
  // An opened level, so a board controller in the file builds a real board.
  harness.OpenLevel();
  platform::Engine& engine = harness.Engine();
  fuzz::Expect(static_cast<bool>(engine.StartScene(platform::SceneDescription{}, "Fuzz", "fuzz")),
               "an empty scene starts");
  std::string error;
  platform::SceneObject* first = engine.Instantiate(*parsed.object, nullptr, "fuzz", &error);
  if (first == nullptr) {
    fuzz::Expect(!error.empty(), "a template that cannot be built says why");
    return 0;
  }
  engine.Instantiate(*parsed.object, first, "fuzz", &error);
  harness.Play();
  return 0;
}
