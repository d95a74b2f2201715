// The modal New Deal dialog: four hand texts and, optionally, the trump strain and the
// opening leader. OK installs a valid deal into the game; a faulty text is reported and the
// dialog stays open.
#pragma once

#include <windows.h>

namespace tricklet {

struct Game;

// IDOK after a deal was installed, 0 when cancelled, -1 when the dialog could not be made.
INT_PTR runNewDealDialog(HINSTANCE instance, HWND owner, Game& game);

}  // namespace tricklet
