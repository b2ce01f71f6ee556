#include "tools/import_dispatch.h"

#include "tools/import/import_command.h"

namespace levels_tool {

int RunImport(int argc, char** argv) {
  return ::RunImportCommand(argc, argv);
}

}  // namespace levels_tool
