// The executable's entry: the C runtime calls wWinMain after its own start-up, and the
// program takes its command line and show command itself.
#include <windows.h>

#include "app/startup_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { tricklet::processEntry(); }
