/*
 * Escapes control bytes for display, and for echoed cuts the text first.
 */
#include "cli/terminal_text.h"

namespace tricklet::cli {

std::string printable(std::string_view text) {
  static constexpr char HEX_DIGITS[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, 0xC3 would be negative and be escaped as a control character.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    shown += "\\x";
    // Byte 0x1B gives 1, then b.
    shown += HEX_DIGITS[byte >> 4];
    shown += HEX_DIGITS[byte & 15];
  }
  return shown;
}

std::string echoed(std::string_view text) {
  if (text.size() <= ECHO_LIMIT) return printable(text);
  return printable(text.substr(0, ECHO_LIMIT)) + "...";
}

}  // namespace tricklet::cli
