/*
 * Checks how nextToken splits PBN bytes into tokens and what state it leaves in the reader.
 * tokenDump turns a whole input into one line of text, so the table can set each input against the
 * tokens expected from it. The later tests look at what such a line cannot show: the cutting of
 * long text, the position once lookahead was given back, and tokenEnd, the place where the token
 * itself stops.
 */
#include "pbn/pbn_tokenizer.h"

#include <gtest/gtest.h>

#include "pbn_test_support.h"

namespace tricklet {
namespace {

const char* kindName(PbnTokenKind kind) {
  // There is no default case, so a compiler that checks switches over enums can report a kind that
  // has no name here.
  switch (kind) {
    case PbnTokenKind::Other:
      return "Other";
    case PbnTokenKind::EndOfInput:
      return "End";
    case PbnTokenKind::BlankLine:
      return "Blank";
    case PbnTokenKind::String:
      return "String";
    case PbnTokenKind::Symbol:
      return "Symbol";
    case PbnTokenKind::OpenBracket:
      return "[";
    case PbnTokenKind::CloseBracket:
      return "]";
    case PbnTokenKind::Plus:
      return "+";
    case PbnTokenKind::Asterisk:
      return "*";
  }
  return "?";
}

// Every token up to the end as "Kind" or "Kind(text)", separated by spaces.
std::string tokenDump(const std::string& bytes) {
  MemoryPbn pbn(bytes);
  std::string dump;
  for (;;) {
    // String and Symbol must replace this marker and the other kinds must leave it alone; if one
    // of those writes text, the dump says so and the comparison fails.
    char text[PBN_TEXT_SIZE] = "untouched";
    const PbnTokenKind kind = nextToken(pbn.reader, text);
    if (!dump.empty()) dump += ' ';
    dump += kindName(kind);
    if (kind == PbnTokenKind::String || kind == PbnTokenKind::Symbol)
      dump += "(" + std::string(text) + ")";
    else if (std::string(text) != "untouched")
      dump += "!text written!";
    if (kind == PbnTokenKind::EndOfInput) return dump;
  }
}

struct TokenCase {
  const char* name;
  // One case holds a zero byte, which would end a plain C string early.
  std::string bytes;
  const char* tokens;
};

class Tokenizer : public ::testing::TestWithParam<TokenCase> {};

TEST_P(Tokenizer, Tokens) { EXPECT_EQ(tokenDump(GetParam().bytes), GetParam().tokens); }

// Blank stands for an empty line, so two line ends after a bracket give one and a single line end
// gives none; a comment makes its line count as not empty. An unterminated string takes its line
// end with it, which is why the two line feeds after abc give no Blank. After the backslash case,
// c is a symbol and the last quote opens a new, empty string. The caret takes the next character
// as its argument, but gives back a line end or an opening bracket.
INSTANTIATE_TEST_SUITE_P(
    Rules, Tokenizer,
    ::testing::Values(
        TokenCase{"Empty", "", "End"}, TokenCase{"BlankLineLf", "]\n\n[", "] Blank [ End"},
        TokenCase{"BlankLineCrLf", "]\r\n\r\n[", "] Blank [ End"},
        TokenCase{"BlankLineLoneCr", "]\r\r[", "] Blank [ End"},
        TokenCase{"BlankLineCrCrLf", "]\r\r\n\r\r\n[", "] Blank [ End"},
        TokenCase{"CrCrLfIsOneLineEnd", "]\r\r\n[\r\r\r\n]", "] [ Blank ] End"},
        TokenCase{"SingleLineEndsAreNotBlank", "]\n[\r\n]\r[", "] [ ] [ End"},
        TokenCase{"BlanksOnlyLineIsEmpty", "]\n \t\v\f\n[", "] Blank [ End"},
        TokenCase{"SemicolonCommentLineIsNotEmpty", "]\n;note\n[", "] [ End"},
        TokenCase{"PercentCommentLineIsNotEmpty", "]\n% header\n[", "] [ End"},
        TokenCase{"BraceCommentLineIsNotEmpty", "]\n{note}\n[", "] [ End"},
        TokenCase{"CommentLineEndIsTheFirstLineEnd", "] ; note\n\n[", "] Blank [ End"},
        TokenCase{"BraceCommentHidesAnEmptyLine", "]\n{a\n\nb}\n[", "] [ End"},
        TokenCase{"UnclosedBraceCommentRunsToTheEnd", "]{\n\n[", "] End"},
        TokenCase{"CommentAtTheEnd", "]\n% last", "] End"},
        TokenCase{"EscapedQuote", "\"a\\\"b\"", "String(a\"b) End"},
        TokenCase{"EscapedBackslash", "\"a\\\\b\"", "String(a\\b) End"},
        TokenCase{"EmptyString", "\"\"]", "String() ] End"},
        TokenCase{"StringKeepsBlanksAndBrackets", "\"[a ; b]\"", "String([a ; b]) End"},
        TokenCase{"UnterminatedStringEndsAtItsLineEnd", "\"abc\n\n[", "String(abc) [ End"},
        TokenCase{"BackslashAtLineEndEndsTheString", "\"ab\\\nc\"",
                  "String(ab) Symbol(c) String() End"},
        TokenCase{"ZeroBytesInAStringAreDropped", std::string("\"a\0b\"", 5), "String(ab) End"},
        TokenCase{"CrLfInsideAStringEndsIt", "\"ab\r\n\"", "String(ab) String() End"},
        TokenCase{"SymbolThenOther", "SA!", "Symbol(SA) Other End"},
        TokenCase{"SymbolCharacters", "a_b-9 - 10", "Symbol(a_b-9) Symbol(-) Symbol(10) End"},
        TokenCase{"NumericAnnotation", "$12", "Other End"},
        TokenCase{"NumericAnnotationGivesBackTheNonDigit", "$12a", "Other Symbol(a) End"},
        TokenCase{"NoteReference", "=3=", "Other End"},
        TokenCase{"NoteReferenceWithoutClosing", "=3 SA", "Other Symbol(SA) End"},
        TokenCase{"NoteReferenceAtTheEnd", "=", "Other End"},
        TokenCase{"IrregularityTakesItsArgument", "^S", "Other End"},
        TokenCase{"IrregularityGivesBackALineEnd", "]^\n\n[", "] Other Blank [ End"},
        TokenCase{"IrregularityGivesBackABracket", "^[", "Other [ End"},
        TokenCase{"IrregularityAtTheEnd", "^", "Other End"},
        TokenCase{"Punctuation", "*+[]", "* + [ ] End"},
        TokenCase{"OtherCharacters", "!?:", "Other Other Other End"},
        TokenCase{"HighBytesAreOthers", "\xC4\xFF", "Other Other End"},
        TokenCase{"ByteOrderMarkIsThreeOthers", "\xEF\xBB\xBF[", "Other Other Other [ End"},
        TokenCase{"Tag", "[Deal \"N:A - - -\"]\r\n", "[ Symbol(Deal) String(N:A - - -) ] End"}),
    [](const ::testing::TestParamInfo<TokenCase>& param) { return std::string(param.param.name); });

// The text stops at 255 characters but the whole run of 300 is consumed: the token after the cut
// symbol is the bracket, not a symbol made of the 45 characters left over.
TEST(Tokenizer, CutsLongStringsAndSymbolsTo255Characters) {
  const std::string longRun(300, 'x');
  MemoryPbn pbn("\"" + longRun + "\" " + longRun + "]");
  char text[PBN_TEXT_SIZE];
  ASSERT_EQ(nextToken(pbn.reader, text), PbnTokenKind::String);
  EXPECT_EQ(std::string(text), longRun.substr(0, 255));
  ASSERT_EQ(nextToken(pbn.reader, text), PbnTokenKind::Symbol);
  EXPECT_EQ(std::string(text), longRun.substr(0, 255));
  EXPECT_EQ(nextToken(pbn.reader, text), PbnTokenKind::CloseBracket);
  EXPECT_EQ(nextToken(pbn.reader, text), PbnTokenKind::EndOfInput);
}

TEST(Tokenizer, LeavesThePositionAtTheFirstUnconsumedByte) {
  MemoryPbn pbn("ab\r\n");
  char text[PBN_TEXT_SIZE];
  ASSERT_EQ(nextToken(pbn.reader, text), PbnTokenKind::Symbol);
  ASSERT_EQ(nextToken(pbn.reader, text), PbnTokenKind::EndOfInput);
  EXPECT_EQ(pbn.reader.position, 4);
  EXPECT_EQ(pbn.reader.error, 0u);

  MemoryPbn atEnd("ab");
  ASSERT_EQ(nextToken(atEnd.reader, text), PbnTokenKind::Symbol);
  EXPECT_EQ(atEnd.reader.position, 2) << "giving back the end of the file moves nothing";
  EXPECT_EQ(nextToken(atEnd.reader, text), PbnTokenKind::EndOfInput);
  EXPECT_EQ(atEnd.reader.position, 2);
}

// Where a token ends, whatever the tokenizer read past it and gave back.
TEST(Tokenizer, TokenEndExcludesWhatWasReadPastTheToken) {
  // A line end that closes a string belongs to the token, so a quote, ab and CR LF end at 5. A CR
  // that is the last byte of the file is dropped, and there the end stays at 3. The other kinds
  // stop before their line end, as the caret does when it has no argument.
  const struct {
    std::string bytes;
    int end;
  } cases[] = {
      {"ab\r\nx", 2},    {"ab\rx", 2},   {"ab\r", 2},     {"ab", 2},
      {"\"ab\"\r\n", 4}, {"\"ab\r", 3},  {"\"ab\\\r", 4}, {"\"ab\r\nx", 5},
      {"$12\r\n", 3},    {"=1=\r\n", 3}, {"=1\r\n", 2},   {"^\r\n", 1},
      {"^S\r\n", 2},     {"^\r", 1},     {"]\r\n", 1},    {"\xe9\r\n", 1},
  };
  for (const auto& test : cases) {
    MemoryPbn pbn(test.bytes);
    char text[PBN_TEXT_SIZE];
    nextToken(pbn.reader, text);
    // PrintToString writes control characters as escapes, so the failing case can be recognised in
    // the output.
    EXPECT_EQ(pbn.reader.tokenEnd, test.end) << testing::PrintToString(test.bytes);
  }
}

TEST(Tokenizer, BlankLinePositionIsTheNextGamesFirstByte) {
  for (const std::string& bytes : {std::string("]\n\n[x"), std::string("]\r\n\r\n[x"),
                                   std::string("]\r\r[x"), std::string("] ;c\r\n \r\n[x")}) {
    MemoryPbn pbn(bytes);
    char text[PBN_TEXT_SIZE];
    ASSERT_EQ(nextToken(pbn.reader, text), PbnTokenKind::CloseBracket);
    ASSERT_EQ(nextToken(pbn.reader, text), PbnTokenKind::BlankLine);
    // Each input ends in a bracket and x, so its size less 2 is the bracket's offset. Behind a
    // lone CR the reader has already looked at the bracket, yet position must not count it: the 5
    // bytes of the third input give 3.
    EXPECT_EQ(pbn.reader.position, static_cast<int>(bytes.size()) - 2) << bytes;
  }
}

TEST(IsAsciiAlnum, KnowsOnlyAsciiDigitsAndLetters) {
  // Bits above the low byte are ignored, as the last value shows.
  for (const int character : std::initializer_list<int>{'0', '9', 'A', 'Z', 'a', 'z', 0x100 + 'a'})
    EXPECT_TRUE(isAsciiAlnum(character));
  // The first six values are the direct neighbours of the digits, the capitals and the small
  // letters, where a wrong bound would show. The -1 is what readChar returns at the end, so it
  // must not pass as part of a symbol.
  for (const int character :
       std::initializer_list<int>{'/', ':', '@', '[', '`', '{', '_', '-', 0xC4, 0xE9, -1, 0})
    EXPECT_FALSE(isAsciiAlnum(character)) << character;
}

}  // namespace
}  // namespace tricklet
