/*
 * Converts the wide command line to UTF-8 and sets up the standard streams through the Win32
 * console calls and the C runtime's file modes.
 */
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <stdio.h>

#include "platform/console.h"

namespace tricklet {

namespace {

std::string toUtf8(const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], bytes, nullptr, nullptr);
  // With length -1 the count includes the terminating zero, which is dropped here: "A" gives 2
  // bytes and a string of 1.
  utf8.resize(static_cast<std::size_t>(bytes - 1));
  return utf8;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> arguments;
  for (int at = 1; at < count; ++at) arguments.push_back(toUtf8(wide[at]));
  // The pointers and their texts are one allocation, so this single call frees them after the
  // copying.
  LocalFree(wide);
  return arguments;
}

bool standardErrorIsTerminal() {
  DWORD mode = 0;
  // GetConsoleMode fails for a handle that is not a console, such as a file or a pipe.
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

// Only the console's decoding changes; output redirected to a file is not touched.
void useUtf8Console() { SetConsoleOutputCP(CP_UTF8); }

}  // namespace tricklet
