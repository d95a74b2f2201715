// The window side of the game list: the Load Deal dialog's list view as the sink of the
// scan, opening a PBN or LIN file into it, loading a listed game (handed to installDeal), and
// showing and hiding the dialog.
#pragma once

#include <windows.h>

namespace tricklet {

// The list's columns: the composed description, the Board tag, then the four players.
constexpr int INFO_COLUMN = 0;
constexpr int BOARD_COLUMN = 1;
constexpr int FIRST_NAME_COLUMN = 2;  // West; North, East and South follow
constexpr int GAME_LIST_COLUMNS = 6;

// Lists the games of a PBN or LIN file; loads the only game at once, else shows the dialog.
// Reports its own failures, over the dialog.
void openDealFile(const wchar_t* path);
void loadGameAt(int row, HWND dialog);
// Shows loadDealDialog over the table below the buttons, with a row selected so that Enter
// loads it, and disables its owner, so that it behaves like a modal dialog.
void showLoadDealDialog();
void hideLoadDealDialog(HWND dialog);
void showNoFile(HWND dialog);

}  // namespace tricklet
