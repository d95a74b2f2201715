/*
 * Walks the raw line with one moving pointer: skipProgramName steps over the program name, and
 * commandLinePath copies the path that follows.
 */
#include "app/command_line.h"

namespace tricklet {

const wchar_t* skipProgramName(const wchar_t* line) {
  if (*line == L'"') {
    ++line;
    while (*line && *line != L'"') ++line;
    if (*line == L'"') ++line;
  } else {
    while (*line && *line != L' ') ++line;
    if (*line == L' ') ++line;
  }
  while (*line == L' ') ++line;
  return line;
}

std::wstring commandLinePath(const wchar_t* tail) {
  constexpr std::size_t TAKEN = 260;
  while (*tail && static_cast<unsigned>(*tail) <= 32) ++tail;
  std::wstring path;
  if (*tail == L'"') {
    for (++tail; *tail && *tail != L'"' && path.size() < TAKEN; ++tail) path += *tail;
  } else {
    for (; static_cast<unsigned>(*tail) > 32 && path.size() < TAKEN; ++tail) path += *tail;
  }
  // TAKEN lies above the limit, so an overlong path is still recognised here and emptied rather
  // than cut short: 258 units pass, 259 do not.
  if (path.size() >= COMMAND_PATH_LIMIT) path.clear();
  return path;
}

}  // namespace tricklet
