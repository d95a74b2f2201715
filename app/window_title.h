// The main window's title, after the Windows document-title convention: the open file and
// the game, then the program ("squeeze.pbn - Board 1 - Tricklet"); the program alone for a
// typed deal.
#pragma once

#include <string>
#include <string_view>

namespace tricklet {

// filePath empty: a typed deal. board empty: the game has no Board tag. boardWord is the
// word before the board's value ("Board").
std::wstring composeWindowTitle(std::wstring_view filePath, std::wstring_view board,
                                std::wstring_view boardWord, std::wstring_view programName);

}  // namespace tricklet
