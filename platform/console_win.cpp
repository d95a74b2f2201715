#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include "platform/console.h"

namespace tricklet {

bool standardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

// Only the console's decoding changes; output redirected to a file is not touched.
void useUtf8Console() { SetConsoleOutputCP(CP_UTF8); }

}  // namespace tricklet
