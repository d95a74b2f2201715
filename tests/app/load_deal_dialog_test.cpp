// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs windows.h first
// clang-format on

#include "app/game_list_win.h"
#include "app/load_deal_dialog_win.h"
#include "app_fixture.h"
#include "resources/resource_ids.h"

namespace tricklet::testing {
namespace {

HWND gameList() { return GetDlgItem(app.loadDealDialog, IDC_GAME_LIST); }

std::wstring cellText(int row, int column) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(gameList(), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  return text;
}

void selectRow(int row) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(gameList(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void doubleClickList() {
  NMHDR notice{gameList(), IDC_GAME_LIST, static_cast<UINT>(NM_DBLCLK)};
  SendMessageW(app.loadDealDialog, WM_NOTIFY, IDC_GAME_LIST, reinterpret_cast<LPARAM>(&notice));
  pumpMessages();
}

std::wstring label() { return windowText(GetDlgItem(app.loadDealDialog, IDC_FILE_LABEL)); }

LRESULT selectedRow() {
  return SendMessageW(gameList(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
}

void clearSelection() {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED;
  SendMessageW(gameList(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&item));
}

// Enter in the list, through the dialog's keyboard handling as the message loop offers it.
void pressEnterInList() {
  PostMessageW(gameList(), WM_KEYDOWN, VK_RETURN, 1);
  pumpMessages();
}

// The whole dialog lies inside the main window's client area, below the six buttons.
void expectDialogOverTheTable() {
  RECT dialog{};
  GetWindowRect(app.loadDealDialog, &dialog);
  RECT client{};
  GetClientRect(app.mainWindow, &client);
  MapWindowPoints(app.mainWindow, nullptr, reinterpret_cast<POINT*>(&client), 2);
  EXPECT_GE(dialog.left, client.left);
  EXPECT_LE(dialog.right, client.right);
  EXPECT_LE(dialog.bottom, client.bottom);
  for (const ToolbarButton& button : app.toolbarButtons)
    EXPECT_GE(dialog.top, client.top + button.rect.bottom) << "the buttons stay in sight";
}

// Opens a file whose failure the program reports, and returns the box's caption and text.
std::wstring openReportingFailure(const std::wstring& path) {
  std::wstring report;
  DialogScript script;
  script.then([&] {
    HWND box = nullptr;
    for (const wchar_t* caption : {L"Open File Error", L"Load Deal Error"})
      if (!box) box = findDialog(caption);
    if (!box) return false;
    report = windowText(box) + L": " + staticTexts(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  script.start();
  openDealFile(path.c_str());
  pumpMessages();
  script.expectFinished();
  return report;
}

using LoadDealDialog = MainWindowTest;

TEST_F(LoadDealDialog, LoadShowsTheHiddenDialogOverADisabledMainWindow) {
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  command(ID_LOAD);
  EXPECT_TRUE(IsWindowVisible(app.loadDealDialog));
  EXPECT_FALSE(IsWindowEnabled(app.mainWindow));
  EXPECT_EQ(GetFocus(), gameList());
  EXPECT_EQ(label(), L"(No file)");
  expectDialogOverTheTable();
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDC_LOAD_GAME, 0);  // nothing to load
  EXPECT_TRUE(IsWindowVisible(app.loadDealDialog));
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  EXPECT_TRUE(IsWindowEnabled(app.mainWindow));
  EXPECT_EQ(GetFocus(), app.mainWindow);

  // The Cancel button clicked with the mouse, which first takes the focus itself: the main
  // window is active again and has the keyboard.
  command(ID_LOAD);
  SendDlgItemMessageW(app.loadDealDialog, IDCANCEL, BM_CLICK, 0, 0);
  pumpMessages();
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  EXPECT_TRUE(IsWindowEnabled(app.mainWindow));
  EXPECT_EQ(GetActiveWindow(), app.mainWindow);
  EXPECT_EQ(GetFocus(), app.mainWindow);
}

TEST_F(LoadDealDialog, AMultiGameFileListsItsGamesAndADoubleClickLoadsOne) {
  const std::wstring path = testDataPath("three_games.pbn");
  openDealFile(path.c_str());
  pumpMessages();
  ASSERT_TRUE(IsWindowVisible(app.loadDealDialog));
  EXPECT_EQ(label(), path);
  ASSERT_EQ(SendMessageW(gameList(), LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(cellText(0, INFO_COLUMN), L"2026.11.03 Mill House 1: Club Night");
  EXPECT_EQ(cellText(0, BOARD_COLUMN), L"1");
  EXPECT_EQ(cellText(0, FIRST_NAME_COLUMN + WEST), L"Ren\u00e9e");
  EXPECT_EQ(cellText(0, FIRST_NAME_COLUMN + NORTH), L"Jo\u00e3o");
  EXPECT_EQ(cellText(0, FIRST_NAME_COLUMN + EAST), L"M\u00fcller");
  EXPECT_EQ(cellText(0, FIRST_NAME_COLUMN + SOUTH), L"Sm\u00f8rgrav");
  EXPECT_EQ(cellText(2, INFO_COLUMN), L"2026.11.03 Mill House 3: Club Night");
  EXPECT_EQ(cellText(2, BOARD_COLUMN), L"3");
  expectDialogOverTheTable();

  // The columns fit the list without scrolling, and a player's column holds a typical
  // first name and surname.
  RECT client{};
  GetClientRect(gameList(), &client);
  int total = 0;
  for (int column = 0; column < GAME_LIST_COLUMNS; ++column)
    total += static_cast<int>(SendMessageW(gameList(), LVM_GETCOLUMNWIDTH, column, 0));
  EXPECT_LE(total, client.right - GetSystemMetrics(SM_CXVSCROLL));
  const int typicalName = static_cast<int>(SendMessageW(
      gameList(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(L"Marianne Dubois")));
  for (Seat seat = WEST; seat <= SOUTH; ++seat)
    EXPECT_GE(SendMessageW(gameList(), LVM_GETCOLUMNWIDTH, FIRST_NAME_COLUMN + seat, 0),
              typicalName + 12);

  // The first row is selected, so that Enter loads it.
  EXPECT_EQ(selectedRow(), 0);
  pressEnterInList();
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  ASSERT_EQ(game().board.cardsPerHand, 13);
  EXPECT_EQ(game().recorded.recordedDeclarer, SOUTH);
  waitForAnalysis();

  command(ID_LOAD);
  clearSelection();
  doubleClickList();  // no row selected: nothing happens
  EXPECT_TRUE(IsWindowVisible(app.loadDealDialog));
  EXPECT_EQ(game().recorded.recordedDeclarer, SOUTH);
  pressEnterInList();
  EXPECT_TRUE(IsWindowVisible(app.loadDealDialog)) << "nor does Enter";

  selectRow(1);
  doubleClickList();
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  EXPECT_TRUE(IsWindowEnabled(app.mainWindow));
  ASSERT_EQ(game().board.cardsPerHand, 13);
  EXPECT_EQ(game().recorded.recordedDeclarer, WEST);
  EXPECT_EQ(game().recorded.recordedLevel, 2);
  waitForAnalysis();

  // The list stays: Load shows it again with the same row selected.
  command(ID_LOAD);
  EXPECT_EQ(selectedRow(), 1);
  selectRow(2);
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDC_LOAD_GAME, 0);
  pumpMessages();
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  EXPECT_EQ(game().recorded.recordedDeclarer, EAST);
  waitForAnalysis();

  command(ID_LOAD);
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDC_CLOSE_FILE, 0);
  EXPECT_EQ(SendMessageW(gameList(), LVM_GETITEMCOUNT, 0, 0), 0);
  EXPECT_EQ(label(), L"(No file)");
  EXPECT_EQ(game().recorded.recordedDeclarer, EAST);  // the deal stays
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDCANCEL, 0);
}

// A vugraph file's boards of both rooms, each with that table's players; a board loads with
// the contract of its auction and its play, which Replay follows.
TEST_F(LoadDealDialog, ALinFileListsItsBoardsAndLoadsOneWithItsPlay) {
  openDealFile(testDataPath("../lin/vugraph.lin").c_str());
  pumpMessages();
  ASSERT_TRUE(IsWindowVisible(app.loadDealDialog));
  ASSERT_EQ(SendMessageW(gameList(), LVM_GETITEMCOUNT, 0, 0), 4);
  EXPECT_EQ(cellText(0, INFO_COLUMN), L"7: Club Teams (Open Room)");
  EXPECT_EQ(cellText(1, INFO_COLUMN), L"7: Club Teams (Closed Room)");
  EXPECT_EQ(cellText(1, BOARD_COLUMN), L"7");
  EXPECT_EQ(cellText(1, FIRST_NAME_COLUMN + WEST), L"Fay");
  EXPECT_EQ(cellText(1, FIRST_NAME_COLUMN + SOUTH), L"Eve");

  selectRow(1);
  doubleClickList();
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  ASSERT_EQ(game().board.cardsPerHand, 13);
  EXPECT_EQ(game().recorded.recordedDeclarer, SOUTH);
  EXPECT_EQ(game().recorded.recordedStrain, HEARTS);
  EXPECT_EQ(game().recorded.recordedLevel, 4);
  EXPECT_EQ(game().recorded.recordedPlay[7], cardOf(HEARTS, 5));
  EXPECT_EQ(game().recorded.recordedPlay[8], NO_CARD) << "the play ends at the claim";
  waitForAnalysis();
  command(ID_REPLAY);
  for (int card = 1; card <= 4; ++card) command(ID_REPLAY);
  EXPECT_EQ(game().play.playIndex, 4);
  EXPECT_EQ(game().play.trickNumber, 1);

  // The board whose auction is not legal cannot be loaded.
  command(ID_LOAD);
  selectRow(3);
  std::wstring report;
  DialogScript script;
  script.then([&] {
    HWND box = findDialog(L"Load Deal Error");
    if (!box) return false;
    report = staticTexts(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  script.start();
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDC_LOAD_GAME, 0);
  pumpMessages();
  script.expectFinished();
  EXPECT_NE(report.find(L"Deal is invalid."), std::wstring::npos) << report;
  EXPECT_EQ(game().recorded.recordedLevel, 4) << "the loaded deal stays";
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(LoadDealDialog, FilesThatCannotBeUsedAreReportedOverTheDialog) {
  struct Case {
    const char* file;
    std::wstring report;  // caption, then the path as first line and the text
  };
  const Case cases[] = {
      {"broken.pbn", L"Open File Error: %PATH%\nFile is not a valid PBN file.\n"},
      {"missing.pbn", L"Open File Error: %PATH%\nFile could not be opened.\n"},
      {"invalid_deal.pbn", L"Load Deal Error: %PATH%\nDeal is invalid.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::wstring path = testDataPath(c.file);
    std::wstring expected = c.report;
    expected.replace(expected.find(L"%PATH%"), 6, path);
    // Message boxes put the first line and the text in one static control.
    std::wstring report = openReportingFailure(path);
    for (std::size_t at; (at = report.find(L"\r\n")) != std::wstring::npos;)
      report.replace(at, 2, L"\n");
    EXPECT_EQ(report, expected);
    EXPECT_TRUE(IsWindowVisible(app.loadDealDialog));
    EXPECT_EQ(game().board.cardsPerHand, 0);
  }
  EXPECT_EQ(label(), testDataPath("invalid_deal.pbn"));  // listed, but its game failed
  openReportingFailure(testDataPath("broken.pbn"));
  EXPECT_EQ(label(), L"(No file)");
  EXPECT_EQ(SendMessageW(gameList(), LVM_GETITEMCOUNT, 0, 0), 0);
  SendMessageW(app.loadDealDialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace
}  // namespace tricklet::testing
