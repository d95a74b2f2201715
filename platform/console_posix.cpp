/*
 * Passes arguments through unchanged and asks isatty about standard error; POSIX streams need no
 * binary mode.
 */
#include <unistd.h>

#include "platform/console.h"

namespace tricklet {

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool standardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }

void useBinaryStandardStreams() {}

void useUtf8Console() {}

}  // namespace tricklet
