// The modeless Load Deal dialog: created hidden with the main window, shown by the Load
// command, it lists the open file's games, opens and closes files and loads the chosen game.
#pragma once

#include <windows.h>

namespace tricklet {

// Hidden, owned by owner; null when the template could not be made into a dialog.
HWND createLoadDealDialog(HINSTANCE instance, HWND owner);

INT_PTR CALLBACK loadDealDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void initGameListColumns(HWND list);
void loadSelectedGame(HWND dialog);
void chooseAndOpenFile(HWND dialog);

}  // namespace tricklet
