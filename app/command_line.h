// The command line as one UTF-16 line: the program name to skip, then at most one path of
// a PBN file, in double quotes when it holds blanks.
#pragma once

#include <string>

namespace tricklet {

constexpr std::size_t COMMAND_PATH_LIMIT = 259;  // paths this long or longer are ignored

// The tail after the program name (quoted or up to the first blank) and the blanks after it.
const wchar_t* skipProgramName(const wchar_t* line);

// The first path in the tail; empty when there is none or when it is too long.
std::wstring commandLinePath(const wchar_t* tail);

}  // namespace tricklet
