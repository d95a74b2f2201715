/*
 * Flushes the output and, if the stream has failed now or earlier, replaces status with 1.
 */
#include "cli/checked_output.h"

#include <ostream>

namespace tricklet::cli {

int finishOutput(const CommandStreams& streams, const char* command, int status) {
  if (streams.out.flush()) return status;
  streams.err << "tricklet-cli " << command << ": could not write the output\n";
  return 1;
}

}  // namespace tricklet::cli
