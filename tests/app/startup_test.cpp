// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs windows.h first
// clang-format on

#include "app/game_list_win.h"
#include "app/startup_win.h"
#include "app_fixture.h"
#include "resources/resource_ids.h"

namespace tricklet::testing {
namespace {

HACCEL accelerators() { return LoadAcceleratorsW(app.appInstance, MAKEINTRESOURCEW(IDA_MAIN)); }

// Posts the pair a real key press leaves in the queue, so the message loop under test does the
// translation itself.
void postKey(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  // Repeat count 1 with bits 30 and 31 set: the key was down before and is now being released.
  PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

using Startup = MainWindowTest;

TEST_F(Startup, TheCommandLineFileIsOpenedFromItsQuotedPath) {
  // The blanks before the quote are skipped and the text after the closing quote is ignored.
  openCommandLineFile((L"  \"" + testDataPath("one_game.pbn") + L"\" ignored.pbn").c_str());
  pumpMessages();
  EXPECT_EQ(game().board.cardsPerHand, 13);
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  waitForAnalysis();
}

TEST_F(Startup, TooLongOrMissingPathsOpenNothing) {
  openCommandLineFile(L"   ");
  // 3 + 256 + 4 = 263 characters, more than a command line path may have.
  openCommandLineFile((L"Z:/" + std::wstring(256, L'd') + L".pbn").c_str());
  pumpMessages();
  EXPECT_EQ(game().board.cardsPerHand, 0);
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
}

TEST_F(Startup, TheLoopOffersKeysToTheLoadDealDialogBeforeTheAccelerators) {
  loadTable("one_game.pbn");
  command(ID_REPLAY);
  ASSERT_EQ(game().play.playIndex, 0);

  // Home is To Start, unless the Load Deal dialog has the focus.
  command(ID_LOAD);
  postKey(GetDlgItem(app.loadDealDialog, IDC_GAME_LIST), VK_HOME);
  // WM_QUIT is delivered only when no posted message is left, so the keys posted above are handled
  // before the loop ends. The 7 shows that the loop returns the quit code.
  PostQuitMessage(7);
  EXPECT_EQ(runMessageLoop(accelerators()), 7);
  // Had the accelerator taken Home, the index would be -1, as it is at the end of this test.
  EXPECT_EQ(game().play.playIndex, 0);
  EXPECT_TRUE(IsWindowVisible(app.loadDealDialog));

  // Esc in the dialog is Cancel; then Home reaches the accelerators.
  postKey(GetDlgItem(app.loadDealDialog, IDC_GAME_LIST), VK_ESCAPE);
  PostQuitMessage(0);
  EXPECT_EQ(runMessageLoop(accelerators()), 0);
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  postKey(app.mainWindow, VK_HOME);
  PostQuitMessage(0);
  runMessageLoop(accelerators());
  EXPECT_EQ(game().play.playIndex, -1);
}

TEST_F(Startup, EnterInTheLoadDealDialogLoadsTheSelectedGame) {
  openDealFile(testDataPath("three_games.pbn").c_str());
  pumpMessages();
  HWND list = GetDlgItem(app.loadDealDialog, IDC_GAME_LIST);
  LVITEMW item{};
  // The mask names the bits to change and the state gives their new values, so both bits are
  // switched on.
  item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
  // Index 2 is the third game; its recorded declarer, East, identifies it below.
  SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&item));
  postKey(list, VK_RETURN);
  PostQuitMessage(0);
  runMessageLoop(accelerators());
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  EXPECT_EQ(game().recorded.recordedDeclarer, EAST);
  waitForAnalysis();
}

}  // namespace
}  // namespace tricklet::testing
