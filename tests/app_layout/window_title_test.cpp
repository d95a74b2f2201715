// The title names the open file and the game, then the program.
#include "app/window_title.h"

#include <gtest/gtest.h>

namespace tricklet {
namespace {

TEST(WindowTitle, NamesTheFileAndTheBoardBeforeTheProgram) {
  struct Case {
    const wchar_t* path;
    const wchar_t* board;
    const wchar_t* title;
  };
  const Case cases[] = {
      {L"Z:\\work\\examples\\squeeze.pbn", L"1", L"squeeze.pbn - Board 1 - Tricklet"},
      {L"/tmp/club night.pbn", L"12", L"club night.pbn - Board 12 - Tricklet"},
      {L"games.pbn", L"", L"games.pbn - Tricklet"},  // no Board tag
      {L"", L"1", L"Tricklet"},                      // a typed deal
  };
  for (const Case& c : cases)
    EXPECT_EQ(composeWindowTitle(c.path, c.board, L"Board", L"Tricklet"), c.title) << c.path;
}

}  // namespace
}  // namespace tricklet
