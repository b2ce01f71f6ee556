// A scene file as the engine loads it, over the shipped templates, sprites and sounds and with
// the game's board controllers registered, so behaviour fields and template references in the
// file reach real code. A scene that parses is built, played for a few frames with a stroke
// across the screen, and drawn.
#include <cstdint>
#include <span>

#include "board/level_opening.h"
#include "fuzz_support.h"
#include "platform/scene_description.h"
#include "scene_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::SceneParseResult parsed =
      platform::ParseScene(fuzz::AsText(std::span(data, size)), "scenes/fuzz.json");
  if (!parsed.scene) {
    fuzz::Expect(!parsed.error.empty(), "a refused scene says why");
    return 0;
  }
  static fuzz::SceneHarness harness(fuzz::ShippedDataRoot());
  harness.ResetForInput();
  // An opened level, so a board controller in the file builds a real board.
  harness.OpenLevel();
  const platform::LoadResult loaded = harness.Engine().StartScene(*parsed.scene, "Fuzz", "fuzz");
  if (!loaded) {
    fuzz::Expect(!loaded.error.empty(), "a scene that cannot be built says why");
    return 0;
  }
  harness.Play();
  return 0;
}
