/*
 * Builds the title from its pieces: the file name without its folders, then the board if there is
 * one, then the program name.
 */
#include "app/window_title.h"

namespace tricklet {

std::wstring composeWindowTitle(std::wstring_view filePath, std::wstring_view board,
                                std::wstring_view boardWord, std::wstring_view programName) {
  if (filePath.empty()) return std::wstring(programName);
  // Either slash ends a folder: in "C:\deals\squeeze.pbn" the last one is at offset 8, so the name
  // starts at 9.
  const std::size_t lastSeparator = filePath.find_last_of(L"\\/");
  std::wstring title(lastSeparator == std::wstring_view::npos ? filePath
                                                              : filePath.substr(lastSeparator + 1));
  if (!board.empty()) title.append(L" - ").append(boardWord).append(L" ").append(board);
  return title.append(L" - ").append(programName);
}

}  // namespace tricklet
