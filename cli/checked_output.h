// Every command ends through finishOutput: the results are flushed and the stream checked,
// so that a write that failed (a full disk, a closed pipe) fails the command with a message
// instead of passing for success.
#pragma once

#include "cli/commands.h"

namespace tricklet::cli {

// status, or 1 with "tricklet-cli COMMAND: could not write the output" when writing failed.
int finishOutput(const CommandStreams& streams, const char* command, int status);

}  // namespace tricklet::cli
