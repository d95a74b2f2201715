// Start-up and the message loop: the process entry, the window class, the main window, the
// worker, the file named on the command line, and the loop that offers every message to the
// Load Deal dialog first, then to the accelerators.
#pragma once

#include <windows.h>

namespace tricklet {

[[noreturn]] void processEntry();
int appMain(HINSTANCE instance, const wchar_t* commandTail, int showCommand);
void openCommandLineFile(const wchar_t* commandTail);

// The steps of appMain that tests repeat without a message loop.
bool registerMainWindowClass(HINSTANCE instance);
HWND createMainWindow(HINSTANCE instance);
int runMessageLoop(HACCEL accelerators);

}  // namespace tricklet
