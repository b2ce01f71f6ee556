#pragma once

#include <string>
#include <vector>

#include "tools/command_line.h"

namespace levels_tool {

// Each subcommand takes the arguments after its name. Returns one of the kExit codes.
int RunCheckCommand(const std::vector<std::string>& args, const CommandContext& context);
int RunDumpCommand(const std::vector<std::string>& args, const CommandContext& context);
int RunRemoveCommand(const std::vector<std::string>& args, const CommandContext& context);
int RunSolveCommand(const std::vector<std::string>& args, const CommandContext& context);
int RunPreviewCommand(const std::vector<std::string>& args, const CommandContext& context);
int RunBuildCommand(const std::vector<std::string>& args, const CommandContext& context);

// The top-level usage text listing every subcommand.
std::string ToolUsage();

}  // namespace levels_tool
