// The modal New Deal dialog: four hand texts and, optionally, the trump strain and the
// opening leader. It opens on the deal shown, if any; OK hands back a valid deal, a faulty
// text is reported and the dialog stays open. The caller installs what it hands back.
#pragma once

#include <windows.h>

namespace tricklet {

struct ChosenDeal;
struct Game;

// IDOK with the deal in chosen, 0 when cancelled, -1 when the dialog could not be made.
INT_PTR runNewDealDialog(HINSTANCE instance, HWND owner, const Game& shown, ChosenDeal& chosen);

}  // namespace tricklet
