// The commands of tricklet-cli. Each takes the arguments after its name and returns the
// process exit status: 0 success, 1 when anything failed, 2 for a usage error.
#pragma once

#include <string>
#include <vector>

namespace tricklet::cli {

using Arguments = std::vector<std::string>;

}  // namespace tricklet::cli
