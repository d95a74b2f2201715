// tricklet-cli: the analysis core from the command line, for whole files and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  tricklet::useUtf8Console();
  const std::vector<std::string> arguments = tricklet::utf8Arguments(argc, argv);
  return tricklet::cli::runTool(
      arguments, {std::cin, std::cout, std::cerr, tricklet::standardErrorIsTerminal()});
}
