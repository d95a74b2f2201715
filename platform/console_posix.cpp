#include <unistd.h>

#include "platform/console.h"

namespace tricklet {

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

void useBinaryStandardStreams() {}

void useUtf8Console() {}

}  // namespace tricklet
