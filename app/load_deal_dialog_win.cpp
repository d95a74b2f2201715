/*
 * Turns the dialog's buttons, double clicks and file choice into calls on the game list. Creation
 * runs WM_INITDIALOG, which sets up the columns, before the owner is stored. After that
 * loadDealDialogProc sends a command either to loadSelectedGame, which passes a row to loadGameAt,
 * or to chooseAndOpenFile, which passes a path to openDealFile. Cancelling only hides the dialog,
 * so the file and its rows are still there at the next showing.
 */
#include "app/load_deal_dialog_win.h"

#include <commctrl.h>
#include <commdlg.h>

#include "app/app_state_win.h"
#include "app/game_list_win.h"
#include "app/messages_win.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

constexpr int FILTER_CAPACITY = 255;
constexpr int PATH_CAPACITY = 260;

// File, rows and label go together: a row left behind would hold a position in a closed file.
void closeFile(HWND dialog) {
  closeDealFile(app.dealFile);
  SendDlgItemMessageW(dialog, IDC_GAME_LIST, LVM_DELETEALLITEMS, 0, 0);
  showNoFile(dialog);
}

}  // namespace

HWND createLoadDealDialog(HINSTANCE instance, HWND owner) {
  HWND dialog =
      CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_LOAD_DEAL), owner, loadDealDialogProc, 0);
  // Where showing and hiding find the window to disable and enable again.
  if (dialog) SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(owner));
  return dialog;
}

void initGameListColumns(HWND list) {
  RECT client{};
  GetClientRect(list, &client);
  // The scroll bar's width is kept free, so that its appearance does not push the last column out
  // of view.
  const int usable = client.right - client.left - GetSystemMetrics(SM_CXVSCROLL);
  // Each player's column holds a typical first name and surname; the board number needs
  // little; the description takes the rest.
  const int nameWidth = usable * 4 / 25;
  const int boardWidth = usable / 14;
  // The description also takes what the divisions round off. With 700 usable pixels a name gets
  // 112, the board 50 and the description 700 - 50 - 448 = 202.
  int widths[GAME_LIST_COLUMNS] = {usable - boardWidth - 4 * nameWidth, boardWidth};
  for (int seat = 0; seat < 4; ++seat) widths[FIRST_NAME_COLUMN + seat] = nameWidth;
  const int headers[GAME_LIST_COLUMNS] = {IDS_COLUMN_INFO,  IDS_COLUMN_BOARD, IDS_COLUMN_WEST,
                                          IDS_COLUMN_NORTH, IDS_COLUMN_EAST,  IDS_COLUMN_SOUTH};
  for (int index = 0; index < GAME_LIST_COLUMNS; ++index) {
    wchar_t header[64];
    if (LoadStringW(app.appInstance, headers[index], header, 64) == 0) header[0] = 0;
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = widths[index];
    column.pszText = header;
    column.iSubItem = index;
    SendMessageW(list, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column));
  }
}

void loadSelectedGame(HWND dialog) {
  const LRESULT row = SendDlgItemMessageW(dialog, IDC_GAME_LIST, LVM_GETNEXTITEM,
                                          static_cast<WPARAM>(-1), LVNI_SELECTED);
  // With no row selected the answer is -1 and nothing happens.
  if (row >= 0) loadGameAt(static_cast<int>(row), dialog);
}

void chooseAndOpenFile(HWND dialog) {
  // Room for the second terminator after the longest string LoadStringW delivers.
  wchar_t filter[FILTER_CAPACITY + 1];
  const int length = LoadStringW(app.appInstance, IDS_DEAL_FILE_FILTER, filter, FILTER_CAPACITY);
  if (length == 0) {
    showMessage(nullptr, dialog, IDS_RESOURCE_ERROR, IDS_ERROR, MB_ICONERROR);
    return;
  }
  // The file dialog expects pairs of label and pattern, each closed by a null, with one more null
  // after the last.
  for (int i = 0; i < length; ++i)
    if (filter[i] == L'|') filter[i] = 0;
  // LoadStringW has already put a null at length. "Deals|*.pbn" has 11 characters, so its nulls
  // stand at 5, 11 and 12.
  filter[length + 1] = 0;
  // The file dialog takes the buffer's content as the proposed name, so it must start out empty.
  wchar_t path[PATH_CAPACITY] = {};
  OPENFILENAMEW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = dialog;
  choice.hInstance = app.appInstance;
  choice.lpstrFilter = filter;
  choice.nFilterIndex = 1;
  choice.lpstrFile = path;
  choice.nMaxFile = PATH_CAPACITY;
  choice.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // A cancelled choice also returns zero and leaves the open file as it is.
  if (GetOpenFileNameW(&choice)) openDealFile(path);
}

INT_PTR CALLBACK loadDealDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      initGameListColumns(GetDlgItem(dialog, IDC_GAME_LIST));
      // TRUE lets Windows give the first control the focus.
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* notice = reinterpret_cast<const NMHDR*>(lParam);
      if (notice->idFrom != IDC_GAME_LIST || notice->code != NM_DBLCLK) return FALSE;
      loadSelectedGame(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      // The whole wParam is compared, so only notifications with code 0, such as a button click,
      // match these ids.
      switch (wParam) {
        case IDC_LOAD_GAME:
          loadSelectedGame(dialog);
          return TRUE;
        case IDC_OPEN_FILE:
          chooseAndOpenFile(dialog);
          return TRUE;
        case IDC_CLOSE_FILE:
          closeFile(dialog);
          return TRUE;
        // Escape and the window's close box arrive here too.
        case IDCANCEL:
          hideLoadDealDialog(dialog);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace tricklet
