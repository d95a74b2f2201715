/*
 * Turns values into JSON text appended to one string. Each value or member first passes through
 * beginValue or beginMember, which assert that the innermost open bracket suits the call and place
 * the comma; open and close keep the bracket stack and reset the flag that decides the next comma.
 * Keys and texts both go through jsonString, which copies plain runs whole and decodes the rest
 * one code point at a time. Calls return the writer so that they chain, and each begin call needs
 * its end call, innermost first.
 */
#include "cli/json.h"

#include <cassert>

#include "pbn/code_page_1252.h"

namespace tricklet::cli {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes the UTF-8 sequence at text[at], advancing at; malformed, overlong and surrogate
// sequences give U+FFFD and consume one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and leads
  // above 0xF4 would pass 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT_CHARACTER;
  const int continuationCount = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  static constexpr char32_t SMALLEST[4] = {0, 0x80, 0x800, 0x10000};
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three continuation
  // bytes. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  char32_t codePoint = lead & (0x3F >> continuationCount);
  // next runs ahead while at stays just behind the lead, so after a failure the following bytes
  // are decoded afresh and a valid character among them survives.
  std::size_t next = at;
  for (int k = 0; k < continuationCount; ++k, ++next) {
    if (next >= text.size()) return REPLACEMENT_CHARACTER;
    const auto byte = static_cast<unsigned char>(text[next]);
    if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // Catches what the lead alone does not show: E0 80 80 decodes to 0, below the 0x800 that three
  // bytes must reach.
  if (codePoint < SMALLEST[continuationCount] || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint < 0xE000))
    return REPLACEMENT_CHARACTER;
  at = next;
  return codePoint;
}

// Printable ASCII other than the quote and the backslash stands for itself.
bool needsNoEscape(char byte) { return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\'; }

}  // namespace

std::string jsonString(std::string_view text) {
  static constexpr char HEX_DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t plainStart = at;
    while (at < text.size() && needsNoEscape(text[at])) ++at;
    out.append(text, plainStart, at - plainStart);
    if (at == text.size()) break;
    const char32_t codePoint = decodeUtf8(text, at);
    switch (codePoint) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (codePoint < 0x20) {
          out += "\\u00";
          out += HEX_DIGITS[codePoint >> 4];
          out += HEX_DIGITS[codePoint & 0xF];
        } else {
          appendUtf8(out, codePoint);
        }
    }
  }
  out += '"';
  return out;
}

void JsonWriter::separate() {
  if (!innermostEmpty) output += ',';
  innermostEmpty = false;
}

void JsonWriter::beginValue() {
  // With NDEBUG defined these assertions vanish, and a misplaced call then gives malformed text
  // without notice.
  assert(openBrackets.empty() || openBrackets.back() == '[');
  separate();
}

void JsonWriter::beginMember(std::string_view key) {
  assert(!openBrackets.empty() && openBrackets.back() == '{');
  separate();
  output += jsonString(key);
  output += ':';
}

void JsonWriter::open(char bracket) {
  output += bracket;
  openBrackets.push_back(bracket);
  innermostEmpty = true;
}

void JsonWriter::close(char bracket) {
  // The argument is the opening bracket, here as in open; the closing one is derived from it.
  assert(!openBrackets.empty() && openBrackets.back() == bracket);
  openBrackets.pop_back();
  output += bracket == '{' ? '}' : ']';
  // The closed object or array is itself an item of the one around it, so whatever follows there
  // needs a comma, even if the closed one was empty.
  innermostEmpty = false;
}

JsonWriter& JsonWriter::beginObject() {
  beginValue();
  open('{');
  return *this;
}

JsonWriter& JsonWriter::beginObject(std::string_view key) {
  beginMember(key);
  open('{');
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  close('{');
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  beginValue();
  open('[');
  return *this;
}

JsonWriter& JsonWriter::beginArray(std::string_view key) {
  beginMember(key);
  open('[');
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  close('[');
  return *this;
}

JsonWriter& JsonWriter::text(std::string_view value) {
  beginValue();
  output += jsonString(value);
  return *this;
}

JsonWriter& JsonWriter::text(std::string_view key, std::string_view value) {
  beginMember(key);
  output += jsonString(value);
  return *this;
}

JsonWriter& JsonWriter::number(long long value) {
  beginValue();
  output += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::number(std::string_view key, long long value) {
  beginMember(key);
  output += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::null() {
  beginValue();
  output += "null";
  return *this;
}

JsonWriter& JsonWriter::null(std::string_view key) {
  beginMember(key);
  output += "null";
  return *this;
}

}  // namespace tricklet::cli
