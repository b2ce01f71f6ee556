#pragma once

#include <functional>
#include <ostream>

namespace platform {
class Engine;
class PreferenceStore;
}  // namespace platform

namespace platform::headless {
class HeadlessBackend;
}

namespace platform::text {
class FontLibrary;
}

namespace automation {

// What script commands act on. Commands of later layers reach the game through the engine
// and the platform services.
struct ScriptContext {
  platform::Engine* engine = nullptr;
  platform::headless::HeadlessBackend* backend = nullptr;
  platform::PreferenceStore* prefs = nullptr;
  std::ostream* out = nullptr;  // dump-prefs, sounds and other reports
  // Checked before each command: a true result ends the script early and successfully
  // (the game asked to quit).
  std::function<bool()> shouldStop;
  // The fonts texts are drawn with, so inspection can give a text's bounds; may be null.
  platform::text::FontLibrary* fonts = nullptr;
};

}  // namespace automation
