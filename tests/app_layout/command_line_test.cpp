/*
 * Checks the two steps that turn a raw command line into a file path. The first skips the program
 * name and returns the rest of the line; the second takes one path from such a rest, quoted or
 * not, and returns an empty string if there is none to use.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tricklet {
namespace {

struct ProgramNameCase {
  const wchar_t* line;
  const wchar_t* tail;
};

TEST(CommandLine, SkipsTheProgramNameAndTheBlanksAfterIt) {
  // A quoted name ends at its closing quote, so an argument may follow without a blank. A quote
  // that is not closed takes the whole line and leaves nothing.
  const ProgramNameCase cases[] = {
      {L"\"C:\\Program Files\\tricklet.exe\" deal.pbn", L"deal.pbn"},
      {L"tricklet.exe    deal.pbn", L"deal.pbn"},
      {L"tricklet.exe", L""},
      {L"\"tricklet.exe\"\"x.pbn\"", L"\"x.pbn\""},
      {L"\"never closed deal.pbn", L""},
      {L"tricklet.exe \tdeal.pbn", L"\tdeal.pbn"},  // only U+0020 is skipped here
  };
  for (const ProgramNameCase& c : cases) EXPECT_STREQ(skipProgramName(c.line), c.tail) << c.line;
}

struct PathCase {
  const wchar_t* tail;
  std::wstring path;
};

TEST(CommandLine, TakesTheFirstPathQuotedOrUpToABlank) {
  const PathCase cases[] = {
      {L"\"C:\\my deals\\club night.pbn\" other", L"C:\\my deals\\club night.pbn"},
      {L"a b.pbn", L"a"},
      {L"  \t deal.pbn", L"deal.pbn"},
      {L"\"unterminated path", L"unterminated path"},
      {L"", L""},
      {L"   ", L""},
      {L"\"\"", L""},
  };
  for (const PathCase& c : cases) EXPECT_EQ(commandLinePath(c.tail), c.path) << c.tail;
}

TEST(CommandLine, IgnoresPathsOf259CharactersOrMore) {
  const std::wstring longest(258, L'x');
  EXPECT_EQ(commandLinePath(longest.c_str()), longest);
  // One character past the limit gives an empty path, not a shortened one.
  EXPECT_EQ(commandLinePath(std::wstring(259, L'x').c_str()), L"");
  EXPECT_EQ(commandLinePath((L"\"" + std::wstring(400, L'y') + L"\"").c_str()), L"");
}

}  // namespace
}  // namespace tricklet
