// The window side of the game list: the Load Deal dialog's list view as the sink of the
// scan, opening a PBN or LIN file into it, loading a listed game (handed to installDeal), and
// showing and hiding the dialog.
#pragma once

#include <windows.h>

namespace tricklet {

// Lists the games of a PBN or LIN file; loads the only game at once, else shows the dialog.
// Reports its own failures, over the dialog.
void openDealFile(const wchar_t* path);
void loadGameAt(int row, HWND dialog);
// Shows loadDealDialog and disables its owner, so that it behaves like a modal dialog.
void showLoadDealDialog();
void hideLoadDealDialog(HWND dialog);
void showNoFile(HWND dialog);

}  // namespace tricklet
