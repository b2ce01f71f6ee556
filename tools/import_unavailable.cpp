#include <iostream>

#include "tools/command_line.h"
#include "tools/import_dispatch.h"

namespace levels_tool {

// Built when the importer library is not part of this build.
int RunImport(int, char**) {
  std::cerr << "import: this build of nonogram-levels has no picture importer\n";
  return kExitUsage;
}

}  // namespace levels_tool
