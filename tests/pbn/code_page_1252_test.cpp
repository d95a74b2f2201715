/*
 * Pins the UTF-8 text expected for Windows-1252 bytes and for single code points, against
 * literals.
 */
#include "pbn/code_page_1252.h"

#include <gtest/gtest.h>

namespace tricklet {
namespace {

TEST(Utf8FromWindows1252, ConvertsEveryByteAsTheSystemDoes) {
  EXPECT_EQ(utf8FromWindows1252("Bridge"), "Bridge");
  EXPECT_EQ(utf8FromWindows1252("J\xFCrgen Wei\xDF"), "J\u00FCrgen Wei\u00DF");
  // Between 0x80 and 0x9F the code page departs from Latin-1, so widening the byte would give a
  // wrong character.
  EXPECT_EQ(utf8FromWindows1252("\x80\x8A\x8C\x8E\x99\x9F"),
            "\u20AC\u0160\u0152\u017D\u2122\u0178");
  // The five bytes that the code page leaves unassigned keep their own value.
  EXPECT_EQ(utf8FromWindows1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
  EXPECT_EQ(utf8FromWindows1252("\xA0\xFF"), "\u00A0\u00FF");
  EXPECT_EQ(utf8FromWindows1252(""), "");
}

TEST(AppendUtf8, EncodesEveryLength) {
  std::string text;
  // The four code points take one, two, three and four bytes.
  for (char32_t codePoint : {U'A', U'\u00E9', U'\u20AC', U'\U0001F0A1'})
    appendUtf8(text, codePoint);
  EXPECT_EQ(text, "A\u00E9\u20AC\U0001F0A1");
}

}  // namespace
}  // namespace tricklet
