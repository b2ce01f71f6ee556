#pragma once

// A headless game for entry points that build scenes: one engine for the whole run over a
// data root (as the game has; ResetForInput() between inputs), the game's board controllers
// registered, memory services, the shipped fonts and a small screen. Play() runs the frames a
// player would: a few idle ones, a press, a drag and a release across the screen, then draws.

#include <map>
#include <memory>
#include <string>

#include "game_services.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene_description.h"
#include "platform/text/font_library.h"

namespace fuzz {

class SceneHarness {
 public:
  // `dataRoot` holds scenes/, templates/, sprites/ and sounds/.
  explicit SceneHarness(const std::string& dataRoot);
  ~SceneHarness();
  SceneHarness(const SceneHarness&) = delete;
  SceneHarness& operator=(const SceneHarness&) = delete;

  platform::Engine& Engine() { return engine_; }
  GameServices& Services() { return services_; }
  // Stores a 5x5 level as the original set and opens it as the level select screen would.
  void OpenLevel();
  // Frames, input and one drawn screen.
  void Play();
  // Only the stroke of Play() and its undo, the screen drawn when `draw` says: for entry
  // points whose input changes the board's contents, which idle frames do not touch.
  void PlayStroke(bool draw);
  // Starts a scene of the data root, parsed once per run: an entry point that opens the same
  // shipped scene for every input should spend its time on what the input changes.
  platform::LoadResult StartCachedScene(const std::string& name);
  // Ends the scene for the empty one and frees its objects (freed at the next frame in the
  // game), so an input gives back what it built: libFuzzer runs an input again, and checks
  // for leaks, whenever it ends with more allocations than frees.
  void LeaveScene();
  // Forgets what one input left behind: the model, the stored preferences, the texts.
  void ResetForInput();

 private:
  GameServices services_;
  DiscardingLog log_;
  platform::Engine engine_;
  platform::headless::HeadlessBackend backend_;
  std::map<std::string, platform::SceneDescription, std::less<>> scenes_;
};

// The shipped data root this build was configured with.
const std::string& ShippedDataRoot();

}  // namespace fuzz
