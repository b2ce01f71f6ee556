// A level resource as it reaches the play screen: the input is the original set's resource
// text; its first level is opened in the shipped "level1" scene, played with a stroke and
// Ctrl+Z, drawn (for one input in 32: the drawing costs more than the rest and hardly depends
// on the cells), and left. Cells other than 0 and 1 are kept as written by the loader, so the
// board's clue derivation, judging and thumbnail see them too.
#include <cstdint>
#include <span>
#include <string>

#include "board/grid.h"
#include "board/level_opening.h"
#include "fuzz_support.h"
#include "model/application_model.h"
#include "scene_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One engine for the whole run, as the game has; each input opens the play scene afresh.
  static fuzz::SceneHarness harness(fuzz::ShippedDataRoot());
  harness.ResetForInput();
  fuzz::GameServices& services = harness.Services();
  services.texts.Set("levels", std::string(fuzz::AsText(std::span(data, size))));

  model::ApplicationModel::LoadLevels();
  const model::LevelPackData& pack = model::ApplicationModel::OriginalPack;
  std::string id;
  bool found = false;
  for (const model::PageMap* pages :
       {&pack.Levels5x5, &pack.Levels10x10, &pack.Levels15x15, &pack.Levels20x20}) {
    if (!found && !pages->empty()) {
      id = pages->begin()->second.front().ID;
      found = true;
    }
  }
  if (!found) return 0;
  fuzz::Expect(board::OpenLevelById(id), "a loaded level opens by its ID");

  fuzz::Expect(static_cast<bool>(harness.StartCachedScene("level1")),
               "the shipped play scene loads");
  harness.PlayStroke(fuzz::OneIn(std::span(data, size), 32));
  harness.LeaveScene();
  // The loaded packs go too, so the input ends having freed what it allocated.
  harness.ResetForInput();
  return 0;
}
