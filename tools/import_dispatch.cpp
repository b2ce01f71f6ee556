#include "tools/import_dispatch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "tools/command_line.h"

namespace levels_tool {

namespace {

constexpr const char* kImporterName = "nonogram-levels-import";

// The importer beside this program first (a copied tool pair keeps working), then the one
// this build made.
std::string FindImporter() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = self.parent_path() / kImporterName;
    if (std::filesystem::exists(beside, error)) return beside.string();
  }
  return NONOGRAM_IMPORTER_PATH;
}

}  // namespace

int RunImport(int argc, char** argv) {
  (void)argc;
  const std::string importer = FindImporter();
  // argv[0] is "import" and the list ends with the null pointer main() was given.
  execv(importer.c_str(), argv);
  std::cerr << "import: cannot start " << importer << ": " << std::strerror(errno) << "\n";
  return kExitUsage;
}

}  // namespace levels_tool
