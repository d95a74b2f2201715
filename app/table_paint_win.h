// Painting of the main window: WM_PAINT draws whatever lies in the update region; moving
// the keyboard selection, refreshing the information panel and pressing a button draw at
// once through a drawing context of the window.
#pragma once

#include <windows.h>

#include "app/app_state_win.h"

namespace tricklet {

void paintTable(HWND window);
void drawCard(HDC dc, int x, int y, CardIndex card);
void drawValueCircle(HDC dc, int value, HBRUSH fill, bool selected, Point place);
void drawContractBox(HDC dc, const Rect& box, int level, Strain strain, HBRUSH fill,
                     bool ringRedSymbol, bool selected);
void drawContractCell(HDC dc, Strain strain, Seat seat);
void paintInfoPanel(HDC dc);
void refreshInfoPanel(HWND window);
void drawButton(HDC dc, const ToolbarButton& button);
void selectSlot(int slot);
void invalidateTable();
// Marks an area of the main window for repainting; erase lets the felt clear it first.
void invalidateArea(const Rect& area, bool erase);

}  // namespace tricklet
