/*
 * Converts zero-terminated Windows-1252 text to UTF-8, copying ASCII bytes as they are and passing
 * the others, by table or by their own value, to the encoder.
 */
#include "pbn/code_page_1252.h"

namespace tricklet {

namespace {

// Code points of the bytes 0x80..0x9F; the unassigned 0x81, 0x8D, 0x8F, 0x90, 0x9D keep
// their own value.
constexpr char16_t CODE_POINTS_FROM_80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
    return;
  }
  // 0x20AC needs two continuation bytes: the lead is 0xE0 | 2 = 0xE2, then 0x82 and 0xAC carry six
  // bits each.
  const int continuationCount = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  static constexpr unsigned char LEAD_MARKS[4] = {0x00, 0xC0, 0xE0, 0xF0};
  out += static_cast<char>(LEAD_MARKS[continuationCount] | (codePoint >> (6 * continuationCount)));
  for (int k = continuationCount - 1; k >= 0; --k)
    out += static_cast<char>(0x80 | ((codePoint >> (6 * k)) & 0x3F));
}

std::string utf8FromWindows1252(const char* text) {
  std::string out;
  for (; *text != '\0'; ++text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and pass as
    // ASCII.
    const auto byte = static_cast<unsigned char>(*text);
    if (byte < 0x80)
      out += *text;
    else
      appendUtf8(out, byte < 0xA0 ? CODE_POINTS_FROM_80[byte - 0x80] : byte);
  }
  return out;
}

}  // namespace tricklet
