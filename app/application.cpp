/*
 * Turns parsed options into a running game. It settles the folders and the store path, builds the
 * engine and its services as locals, fills the behaviour and command registries, applies the
 * command line's settings and level, and then starts the first scene. Only after that does control
 * split: RunHeadless plays a script against a headless backend, while the other path opens the
 * desktop window. Registration has to come before the scene starts, and the services table points
 * at these locals only while RunApplication runs.
 */
#include "app/application.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/data_location.h"
#include "app/desktop_backend_choice.h"
#include "app/level_command_line.h"
#include "app/register.h"
#include "automation/registration.h"
#include "automation/script.h"
#include "automation/script_context.h"
#include "platform/engine.h"
#include "platform/file_reader.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/store/sqlite_preference_store.h"
#include "platform/store/store_path.h"
#include "platform/text/font_library.h"
#include "platform/text_resources.h"

namespace app {

namespace {

// The headless screen starts at this size whatever --width and --height say, because only the
// desktop window request reads those two.
constexpr int kHeadlessWidth = 720;
constexpr int kHeadlessHeight = 1280;
constexpr const char* kDefaultFont = "DejaVuSans";

// A scene named on the command line is returned without checking that it exists; StartScene
// reports a bad name later. The error_code overload makes an unreadable folder count as having no
// main menu instead of throwing.
std::string FirstScene(const Options& options, const std::string& dataDir) {
  if (!options.scene.empty()) return options.scene;
  std::error_code ec;
  if (std::filesystem::exists(dataDir + "/scenes/MainMenu.json", ec)) return "MainMenu";
  return "Demo";
}

bool ReadScript(const std::string& source, std::istream& in, std::string& text,
                std::string& error) {
  if (source == "-") {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }
  std::string why;
  std::optional<std::string> file = platform::ReadTextFile(source, &why);
  if (!file) {
    // If the reason begins with the path, the path and the one character after it are cut, since
    // the message has just named the file.
    error = "cannot read script '" + source +
            "': " + why.substr(why.find(source) == 0 ? source.size() + 1 : 0);
    return false;
  }
  text = std::move(*file);
  return true;
}

// Expects the first scene to be started already. A script that cannot be read or parsed gives 2
// before a frame is run here; a command that fails while running gives 1.
int RunHeadless(const Options& options, const automation::CommandRegistry& commands,
                platform::Engine& engine, platform::PreferenceStore& prefs,
                const std::string& dataDir, std::istream& in, std::ostream& out,
                std::ostream& err) {
  using automation::ParsedScript;
  std::string text;
  std::string error;
  if (!options.script.empty() && !ReadScript(options.script, in, text, error)) {
    err << "nonogram: " << error << "\n";
    return 2;
  }
  const ParsedScript script = automation::ParseScript(text, commands);
  if (!script.ok()) {
    err << "nonogram: " << options.script << ": " << script.error << "\n";
    return 2;
  }

  platform::text::FontLibrary fonts;
  std::string fontErrors;
  fonts.AddFontDirectory(dataDir + "/fonts", &fontErrors);
  fonts.SetDefaultFont(kDefaultFont);
  // Font problems are only logged; the run goes on with whatever fonts were loaded.
  if (!fontErrors.empty()) engine.GetLog().Write(fontErrors);

  platform::headless::HeadlessBackend backend(engine, &fonts);
  backend.SetScreenSize(kHeadlessWidth, kHeadlessHeight);
  automation::ScriptContext context{
      &engine, &backend, &prefs, &out, [&engine] { return engine.QuitRequested(); }, &fonts};
  // Without a script the first scene still runs one frame: a quick check that it starts.
  if (script.commands.empty()) backend.RunFrames(1);
  std::string failure = automation::RunScript(script, context);
  // Sent before the failure is looked at, so the game gets its quit notice after a failed script
  // as well as after a good one.
  engine.NotifyQuitOrSuspend();
  if (!failure.empty()) {
    err << "nonogram: " << (options.script == "-" ? "<stdin>" : options.script) << ": " << failure
        << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunApplication(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  if (options.help) {
    out << UsageText();
    return 0;
  }
  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  // Naming the folder says more than the first scene file that is missing from it.
  std::error_code folderError;
  // With the error_code overload a missing or unreadable path yields false rather than an
  // exception, so both end in the same message.
  if (!std::filesystem::is_directory(dataDir, folderError)) {
    err << "nonogram: the data folder '" << dataDir << "' is not a folder\n";
    return 2;
  }
  // The default follows --data: with --data /d and no --levels, the levels are read from
  // /d/levels.
  const std::string levelsDir = options.levelsDir.empty() ? dataDir + "/levels" : options.levelsDir;
  const std::string prefsPath =
      options.prefsPath.empty() ? platform::DefaultPreferenceStorePath() : options.prefsPath;

  // Locals are destroyed in reverse order, so the log, texts and preferences declared ahead of the
  // engine outlive it.
  platform::StderrLog log;
  platform::FileTextResources texts(levelsDir);
  // The store falls back to memory by itself when its file cannot be used.
  platform::SqlitePreferenceStore prefs(prefsPath, &log);
  platform::Engine engine(dataDir, log, options.seed);
  engine.Resources().SetTextResources(&texts);

  platform::Services& services = platform::GetServices();
  const platform::Services previous = services;
  // The shared table now points at locals of this function. The guard below puts the earlier
  // contents back on every return path, and being declared after those locals it does so before
  // they are destroyed.
  services = {&prefs, &texts, &log, &engine.GetDevice()};
  struct RestoreServices {
    platform::Services& services;
    platform::Services previous;
    ~RestoreServices() { services = previous; }
  } restore{services, previous};

  automation::CommandRegistry commands;
  automation::Registration registration{engine.Behaviours(), commands};
  RegisterEveryFolder(registration);

  std::string levelError;
  // The settings are stored here, before the scene starts, so its behaviours can already read
  // them. A --level replaces the scene chosen by --scene, and an empty result means that the level
  // was refused.
  const std::string first =
      OpenCommandLineLevel(options, prefs, FirstScene(options, dataDir), levelError);
  if (first.empty()) {
    err << "nonogram: " << levelError << "\n";
    return 2;
  }
  // The reason is printed below from the result, so the engine is told not to log it as well.
  platform::LoadResult started = engine.StartScene(first, /*logErrors=*/false);
  if (!started) {
    err << "nonogram: " << started.error << "\n";
    return 1;
  }

  if (options.headless) return RunHeadless(options, commands, engine, prefs, dataDir, in, out, err);
  // The window's place is no game preference: it lives in a file of its own beside the store.
  const DesktopWindowRequest window{options.windowWidth, options.windowHeight,
                                    prefsPath + ".window"};
  const int code = RunDesktopBackend(engine, window);
  return code;
}

}  // namespace app
