// The main window's title for the deal on the table.
#pragma once

namespace tricklet {

// filePath: the file the loaded game came from; null for a typed deal.
void updateWindowTitle(const wchar_t* filePath);

}  // namespace tricklet
