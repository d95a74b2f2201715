// Start-up of everything painting needs: the card faces, small bitmaps, fonts, brushes and
// pens, the table geometry, and the six command buttons with their captions, images and
// theme-dependent layout.
#pragma once

#include <windows.h>

namespace tricklet {

// False when the card faces or either memory drawing context could not be made.
bool initResources(HINSTANCE instance);
void loadButtons();
void layoutButtons(HWND window);
// The light and dark edges of unthemed buttons follow the system colours.
void recreateEdgePens();

}  // namespace tricklet
