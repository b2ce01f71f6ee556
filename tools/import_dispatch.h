#pragma once

namespace levels_tool {

// Hands `import` to the picture importer. argv[0] is "import".
int RunImport(int argc, char** argv);

}  // namespace levels_tool
