// The main window's procedure: creation and destruction, painting, the commands of the
// buttons, keys and accelerators, the keyboard selection, mouse hit-testing and button
// tracking, and the worker's two messages. It changes the play only through the play
// operations and decides exactly which areas are repainted after each change; every deal
// the user chooses, in either dialog, is installed through installDeal.
#pragma once

#include <windows.h>

#include "deal/cards.h"

namespace tricklet {

struct ChosenDeal;

constexpr wchar_t MAIN_WINDOW_CLASS[] = L"QuillonMain";

// The worker's outcomes, posted to the main window.
constexpr UINT WM_ANALYSIS_DONE = WM_APP + 0x6F;
constexpr UINT WM_ANALYSIS_FAILED = WM_APP + 0x70;

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the chosen deal the loaded one and repaints the whole table with no selection, its
// first values and the suggestion; the title names sourceFile, the file of a loaded game
// (null for a typed deal).
void installDeal(const ChosenDeal& chosen, const wchar_t* sourceFile = nullptr);

void handleClick(int x, int y);
void selectPreviousCard();
void selectNextCard();
void selectContractCell(Seat seat, Strain strain);
void pressButton(int index);
// Draws again each button whose command became able or unable to act.
void refreshButtonStates();
void releaseButton();

}  // namespace tricklet
