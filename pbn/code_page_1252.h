// Windows-1252 text, as PBN files written on Windows hold their names, converted to UTF-8
// for output outside the Windows program. Bytes 0x80..0x9F are the code page's letters and
// signs; its five unassigned bytes become the control characters of the same number, as the
// system's own conversion does.
#pragma once

#include <string>

namespace tricklet {

std::string utf8FromWindows1252(const char* text);

// Appends the UTF-8 encoding of a code point (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace tricklet
