// The browser's composition root: the engine over the web data package (/data), the
// IndexedDB preference store, every folder registered, the first scene, then the browser
// backend.
//
// Page address hooks: `?level=ID` opens a level at once, `?prefs=memory` keeps preferences in
// memory only (nothing read or written). `window.nonogramScript(text)` runs automation lines
// against the running game (headless frames, as `nonogram --headless` does) and returns what
// they printed, or the failure after "error: ".
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/level_command_line.h"
#include "app/options.h"
#include "app/register.h"
#include "automation/registration.h"
#include "automation/script.h"
#include "automation/script_context.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/services.h"
#include "platform/text/font_library.h"
#include "platform/text_resources.h"
#include "platform/web/browser_backend.h"
#include "platform/web/indexeddb_preference_store.h"

namespace {

constexpr const char* kDataDir = "/data";
constexpr const char* kDefaultFont = "DejaVuSans";

// clang-format off
EM_JS(char*, nonogram_query, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name));
  return value === null ? 0 : allocateUTF8(value);
});

EM_JS(char*, nonogram_stored_prefs, (), {
  return allocateUTF8(Module.nonogramStoredPrefs || "");
});

EM_JS(void, nonogram_page_started, (int ok), {
  if (Module.nonogramStarted) Module.nonogramStarted(!!ok);
});
// clang-format on

std::string Take(char* text) {
  if (text == nullptr) return {};
  std::string s(text);
  std::free(text);
  return s;
}

struct Game {
  platform::StderrLog log;
  platform::FileTextResources texts{std::string(kDataDir) + "/levels"};
  std::unique_ptr<platform::PreferenceStore> prefs;
  platform::text::FontLibrary fonts;
  platform::Engine engine{kDataDir, log};
  automation::CommandRegistry commands;
};

Game* gGame = nullptr;

std::string FirstScene() {
  std::error_code ec;
  if (std::filesystem::exists(std::string(kDataDir) + "/scenes/MainMenu.json", ec)) {
    return "MainMenu";
  }
  return "Demo";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* nonogram_script(const char* text) {
  static std::string result;
  if (gGame == nullptr) return "error: the game has not started";
  const automation::ParsedScript script = automation::ParseScript(text, gGame->commands);
  if (!script.ok()) {
    result = "error: " + script.error;
    return result.c_str();
  }
  platform::Engine& engine = gGame->engine;
  platform::headless::HeadlessBackend backend(engine, &gGame->fonts);
  backend.SetScreenSize(engine.MainCamera().PixelWidth(), engine.MainCamera().PixelHeight());
  backend.SetOrientation(engine.GetDevice().Orientation());
  std::ostringstream out;
  automation::ScriptContext context{&engine,
                                    &backend,
                                    gGame->prefs.get(),
                                    &out,
                                    [&engine] { return engine.QuitRequested(); },
                                    &gGame->fonts};
  const std::string failure = automation::RunScript(script, context);
  result = failure.empty() ? out.str() : out.str() + "error: " + failure;
  return result.c_str();
}

int main() {
  static Game game;
  gGame = &game;
  std::string fontErrors;
  game.fonts.AddFontDirectory(std::string(kDataDir) + "/fonts", &fontErrors);
  game.fonts.SetDefaultFont(kDefaultFont);
  if (!fontErrors.empty()) game.log.Write(fontErrors);

  if (Take(nonogram_query("prefs")) == "memory") {
    game.prefs = std::make_unique<platform::MemoryPreferenceStore>();
  } else {
    game.prefs = std::make_unique<platform::web::IndexedDbPreferenceStore>(
        Take(nonogram_stored_prefs()), &game.log);
  }
  game.engine.Resources().SetTextResources(&game.texts);
  platform::GetServices() = {game.prefs.get(), &game.texts, &game.log, &game.engine.GetDevice(),
                             &game.engine};
  automation::Registration registration{game.engine.Behaviours(), game.commands};
  app::RegisterEveryFolder(registration);

  app::Options options;
  options.level = Take(nonogram_query("level"));
  std::string error;
  std::string first = app::OpenCommandLineLevel(options, *game.prefs, FirstScene(), error);
  if (first.empty()) {
    // An unknown level in the address: the game starts as it would without one.
    game.log.Write(error);
    first = FirstScene();
  }
  const platform::LoadResult started = game.engine.StartScene(first);
  if (!started) game.log.Write(started.error);
  const bool running = started && platform::web::RunInBrowser(game.engine, &game.fonts);
  nonogram_page_started(running ? 1 : 0);
  return 0;
}
