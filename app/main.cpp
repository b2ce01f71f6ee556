/*
 * Parses the words after the program name and passes the result to RunApplication; an unusable
 * command line prints the reason with the usage and exits with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"

int main(int argc, char** argv) {
  app::OptionsResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::cerr << "nonogram: " << parsed.error << "\n" << app::UsageText();
    return 2;
  }
  return app::RunApplication(*parsed.options, std::cin, std::cout, std::cerr);
}
