// Runs a command of the tool on string streams, as the tests see it.
#pragma once

#include <sstream>
#include <string>

#include "cli/commands.h"

namespace tricklet::cli::testing {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

inline CommandRun runCommand(int (*command)(const Arguments&, const CommandStreams&),
                             const Arguments& arguments, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = command(arguments, {in, out, err});
  return {status, out.str(), err.str()};
}

}  // namespace tricklet::cli::testing
