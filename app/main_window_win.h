// The main window's procedure: creation and destruction, painting, the commands of the
// buttons, keys and accelerators, the keyboard selection, mouse hit-testing and button
// tracking, and the worker's two messages. It changes the play only through the play
// operations and decides exactly which areas are repainted after each change.
#pragma once

#include <windows.h>

#include "deal/cards.h"

namespace tricklet {

constexpr wchar_t MAIN_WINDOW_CLASS[] = L"QuillonMain";

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void handleClick(int x, int y);
void selectPreviousCard();
void selectNextCard();
void selectContractCell(Seat seat, Strain strain);
void pressButton(int index);
void releaseButton();

}  // namespace tricklet
