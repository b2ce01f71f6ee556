#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"
#include "board/board_command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args =
      board::TakeBoardCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  app::OptionsResult parsed = app::ParseOptions(args);
  if (!parsed.options) {
    std::cerr << "nonogram: " << parsed.error << "\n" << app::UsageText();
    return 2;
  }
  return app::RunApplication(*parsed.options, std::cin, std::cout, std::cerr);
}
