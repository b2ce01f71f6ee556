/*
 * Chooses the preference file's path from environment variables; it only builds the string and
 * neither checks nor creates anything on disk.
 */
#include "platform/store/store_path.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

std::string_view Env(const char* name) {
  // An unset variable reads as empty, so callers need one test for both cases.
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::string DefaultPreferenceStorePath() {
  constexpr std::string_view kRelative = "nonogram/prefs.sqlite3";
  const std::string_view dataHome = Env("XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.front() == '/') {
    std::string path(dataHome);
    // Both /data and /data/ give /data/nonogram/prefs.sqlite3.
    if (path.back() != '/') path += '/';
    return path.append(kRelative);
  }
  const std::string_view home = Env("HOME");
  if (!home.empty()) {
    std::string path(home);
    if (path.back() != '/') path += '/';
    return path.append(".local/share/").append(kRelative);
  }
  return "prefs.sqlite3";
}

}  // namespace platform
