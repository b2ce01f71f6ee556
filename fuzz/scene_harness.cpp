/*
 * Drives real scenes through a headless backend, with the board behaviours registered on the
 * harness's own engine. Construction points the global service table at this harness, and game
 * code finds its stores and engine there, so a caller with several harnesses must install the
 * right one before using it. For each input, state is reset first, then a level is opened, and
 * only then is a scene started and played.
 */
#include "scene_harness.h"

#include "board/level_opening.h"
#include "board/register_board_behaviours.h"
#include "fuzz_support.h"
#include "platform/file_reader.h"
#include "platform/services.h"

#ifndef NONOGRAM_FUZZ_DATA_DIR
#error "NONOGRAM_FUZZ_DATA_DIR must name the shipped data root"
#endif

namespace fuzz {

namespace {

platform::text::FontLibrary& Fonts() {
  // Allocated once and never deleted, so the fonts outlive every static harness, whatever order
  // static objects are destroyed in.
  static platform::text::FontLibrary* fonts = [] {
    auto* library = new platform::text::FontLibrary();
    library->AddFontDirectory(ShippedDataRoot() + "/fonts");
    library->SetDefaultFont("DejaVuSans");
    return library;
  }();
  return *fonts;
}

}  // namespace

const std::string& ShippedDataRoot() {
  static const std::string root = NONOGRAM_FUZZ_DATA_DIR;
  return root;
}

SceneHarness::SceneHarness(const std::string& dataRoot)
    : engine_(dataRoot, log_), backend_(engine_, &Fonts()) {
  ResetApplicationModel();
  services_.Install();
  platform::GetServices().engine = &engine_;
  board::RegisterBoardBehaviours(engine_.Behaviours());
  backend_.SetScreenSize(48, 64);
  // Nothing reads the list between RenderScreen() calls, which build it themselves.
  engine_.SetBuildsRenderListEachFrame(false);
}

SceneHarness::~SceneHarness() {
  // With several harnesses the game's services may be another one's by now.
  services_.Install();
  // Set before the quit notice, so code it runs finds this engine, and cleared afterwards so the
  // table keeps no pointer to a destroyed one.
  platform::GetServices().engine = &engine_;
  engine_.NotifyQuitOrSuspend();
  platform::GetServices().engine = nullptr;
}

void SceneHarness::OpenLevel() {
  // The line holds the ID and then 25 cells, a 5 x 5 board with both diagonals filled.
  services_.texts.Set("levels", "harness,1,0,0,0,1,0,1,0,1,0,0,0,1,0,0,0,1,0,1,0,1,0,0,0,1");
  Expect(board::OpenLevelById("harness"), "the harness level opens");
}

void SceneHarness::Play() {
  backend_.RunFrames(2);
  PlayStroke(false);
  backend_.RunFrames(2);
  (void)backend_.RenderScreen();
}

void SceneHarness::PlayStroke(bool draw) {
  // The headless backend logs every sound for tests to read; over millions of inputs that
  // log was the one thing that grew.
  backend_.Sounds().Clear();
  // On the 48 x 64 screen the stroke starts at the centre and runs right to x = 40, still inside
  // the width.
  backend_.Press({24.0f, 32.0f});
  backend_.Move({30.0f, 32.0f});
  backend_.Move({40.0f, 32.0f});
  backend_.Release();
  backend_.PressKey(platform::Key::Z, true);
  if (draw) (void)backend_.RenderScreen();
}

platform::LoadResult SceneHarness::StartCachedScene(const std::string& name) {
  // Each scene file is read and parsed once per harness; later calls build from the kept
  // description.
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    const std::string path = engine_.Resources().ScenePath(name);
    std::optional<std::string> text = platform::ReadTextFile(path);
    Expect(text.has_value(), "a shipped scene is readable");
    platform::SceneParseResult parsed = platform::ParseScene(*text, path);
    Expect(parsed.scene.has_value(), "a shipped scene parses");
    it = scenes_.emplace(name, std::move(*parsed.scene)).first;
  }
  return engine_.StartScene(it->second, name, engine_.Resources().ScenePath(name));
}

void SceneHarness::LeaveScene() {
  // The notice goes out while the old scene is still there, before the empty one replaces it.
  engine_.NotifyQuitOrSuspend();
  Expect(static_cast<bool>(engine_.StartScene(platform::SceneDescription{}, "Empty")),
         "the empty scene starts");
  backend_.RunFrames(1);
}

void SceneHarness::ResetForInput() {
  ResetApplicationModel();
  services_.prefs.DeleteAll();
  // Assigning into the member keeps its address, so the pointer stored by Install stays valid.
  services_.texts = platform::MemoryTextResources();
}

}  // namespace fuzz
