/*
 * Finds the data folder from the running binary's own path, taking the installed folder only if
 * its main menu scene is there, and otherwise returns the configured path unchecked.
 */
#include "app/data_location.h"

#include <filesystem>
#include <system_error>

#ifndef NONOGRAM_DATA_DIR
#define NONOGRAM_DATA_DIR "data"
#endif
#ifndef NONOGRAM_INSTALLED_DATA
#define NONOGRAM_INSTALLED_DATA "../share/nonogram"
#endif

namespace app {

std::string DefaultDataDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = exe.parent_path() / NONOGRAM_INSTALLED_DATA;
    if (fs::is_regular_file(installed / "scenes" / "MainMenu.json", ec)) {
      // With the default path, /usr/bin/../share/nonogram is shortened to /usr/share/nonogram.
      return fs::weakly_canonical(installed, ec).string();
    }
  }
  return NONOGRAM_DATA_DIR;
}

}  // namespace app
