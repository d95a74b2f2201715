/*
 * Carries a game from a file to the table. openDealFile scans the file into the list view through
 * ListViewRowSink, where a row remembers its game's position in the file. loadGameAt turns a row
 * back into that position, reads the deal and hands it to installDeal. The dialog is only shown
 * and hidden, so its list, its file label and app.dealFile outlive a hide and must change
 * together. The label also serves as the store of the open file's path.
 */
#include "app/game_list_win.h"

#include <commctrl.h>

#include "app/app_state_win.h"
#include "app/dialog_placement.h"
#include "app/main_window_win.h"
#include "app/messages_win.h"
#include "pbn/deal_file.h"
#include "play/install_deal.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

constexpr int WIDE_TEXT_SIZE = 256;
constexpr int LABEL_LIMIT = 260;

// The length -1 converts the terminator too, so a text of up to 255 characters fits and a longer
// one makes the call fail.
bool convertFromWindows1252(const char* text, wchar_t wide[WIDE_TEXT_SIZE]) {
  return MultiByteToWideChar(1252, 0, text, -1, wide, WIDE_TEXT_SIZE) != 0;
}

// The list view of the Load Deal dialog, filled row by row in file order.
class ListViewRowSink final : public GameRowSink {
 public:
  explicit ListViewRowSink(HWND list) : list(list) {}

  bool addGameRow(const GameRow& row) override {
    wchar_t text[WIDE_TEXT_SIZE];
    if (!convertFromWindows1252(row.description, text)) lstrcpyW(text, L"...");
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = rowCount;
    item.pszText = text;
    // The game's position in the file travels with the row, and loadGameAt reads it back from
    // there.
    item.lParam = row.position;
    // The list reports the index it really used, and the other cells are set by that index.
    const LRESULT index = SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    if (index == -1) return false;
    const char* cells[GAME_LIST_COLUMNS] = {};
    cells[BOARD_COLUMN] = row.board;
    for (int seat = 0; seat < 4; ++seat) cells[FIRST_NAME_COLUMN + seat] = row.names[seat];
    for (int column = BOARD_COLUMN; column < GAME_LIST_COLUMNS; ++column)
      if (!setCell(static_cast<int>(index), column, cells[column])) return false;
    // The count is the index for the next insertion, so it advances only after a complete row.
    ++rowCount;
    return true;
  }

  void clearGameRows() override {
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    // Without this reset the next scan would go on numbering from the old list's end.
    rowCount = 0;
  }

 private:
  // A text that does not convert leaves its cell empty; false when the list refuses it.
  bool setCell(int row, int column, const char* value) {
    wchar_t text[WIDE_TEXT_SIZE];
    if (!value || !convertFromWindows1252(value, text)) return true;
    LVITEMW cell{};
    cell.mask = LVIF_TEXT;
    cell.iItem = row;
    cell.iSubItem = column;
    cell.pszText = text;
    return SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&cell)) != 0;
  }

  HWND list;
  int rowCount = 0;
};

HWND gameList(HWND dialog) { return GetDlgItem(dialog, IDC_GAME_LIST); }

// createLoadDealDialog stores this handle after the dialog exists, so it is still null while
// WM_INITDIALOG runs.
HWND dialogOwner(HWND dialog) {
  return reinterpret_cast<HWND>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// In client coordinates; 0 as long as the buttons have not been laid out.
int buttonsBottom() {
  int bottom = 0;
  for (const ToolbarButton& button : app.toolbarButtons)
    if (button.rect.bottom > bottom) bottom = button.rect.bottom;
  return bottom;
}

// Over the owner's table, so that the dialog never hides the buttons nor leaves the window.
void placeOverTable(HWND dialog, HWND owner) {
  RECT client{};
  GetClientRect(owner, &client);
  POINT origin = {0, 0};
  ClientToScreen(owner, &origin);
  RECT outer{};
  GetWindowRect(dialog, &outer);
  // A client rectangle starts at 0, 0, so right and bottom are its size: an origin of 100, 50 and
  // a client area of 800 by 600 give 100, 50, 900, 650 on the screen.
  const Rect screenClient = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  const Point place = placeBelowButtons(screenClient, origin.y + buttonsBottom(),
                                        outer.right - outer.left, outer.bottom - outer.top);
  SetWindowPos(dialog, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The row that Enter and the Load button act on: the one selected last, else the first.
void ensureSelection(HWND list) {
  // A search from -1 begins at the first row, and a negative answer means that no row is selected.
  if (SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) >= 0) return;
  if (SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 0) return;
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  // The second argument is the row, here the first. Focus goes with the selection so that the
  // arrow keys start from it.
  SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
}

// Out-of-memory messages never name the file.
void reportFailure(const wchar_t* firstLine, HWND dialog, int textId, int captionId) {
  const bool lackOfMemory = textId == IDS_UNKNOWN_ERROR;
  const bool severe = lackOfMemory || textId == IDS_FILE_NOT_READ;
  showMessage(lackOfMemory ? nullptr : firstLine, dialog, textId, captionId,
              severe ? MB_ICONERROR : MB_ICONWARNING);
}

}  // namespace

void openDealFile(const wchar_t* path) {
  HWND dialog = app.loadDealDialog;
  HWND list = gameList(dialog);
  ListViewRowSink sink(list);
  int failure = 0;
  if (scanDealFile(app.dealFile, path, sink, failure)) {
    // The label is set before any game is loaded, because loadGameAt reads the path back from it.
    SetDlgItemTextW(dialog, IDC_FILE_LABEL, path);
    if (SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 1)
      loadGameAt(0, dialog);
    else
      showLoadDealDialog();
    return;
  }
  // The scan may have added rows before it failed, and they must not stay when their file is
  // closed.
  closeDealFile(app.dealFile);
  sink.clearGameRows();
  // Shown before the report, so that the message has a visible window to belong to.
  showLoadDealDialog();
  reportFailure(path, dialog, openFailureMessage(failure), IDS_OPEN_FILE_ERROR);
  showNoFile(dialog);
}

void loadGameAt(int row, HWND dialog) {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  // Stands for a failed LVM_GETITEMW: the condition then stops before loadDealFileGame could set a
  // reason.
  int failure = ERROR_OUTOFMEMORY_CODE;
  ChosenDeal chosen{};
  chosen.openingLeader = NO_SEAT;
  if (SendMessageW(gameList(dialog), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) &&
      loadDealFileGame(app.dealFile, static_cast<std::int32_t>(item.lParam), chosen.deal,
                       failure)) {
    wchar_t path[LABEL_LIMIT + 1];
    if (GetDlgItemTextW(dialog, IDC_FILE_LABEL, path, LABEL_LIMIT + 1) == 0) path[0] = 0;
    installDeal(chosen, path);
    hideLoadDealDialog(dialog);
    return;
  }
  wchar_t label[LABEL_LIMIT + 1];
  const int length = GetDlgItemTextW(dialog, IDC_FILE_LABEL, label, LABEL_LIMIT + 1);
  showLoadDealDialog();
  reportFailure(length > 0 ? label : nullptr, dialog, loadFailureMessage(failure),
                IDS_LOAD_DEAL_ERROR);
}

// Placed and given a selection before it becomes visible, so that neither change is seen.
void showLoadDealDialog() {
  HWND dialog = app.loadDealDialog;
  HWND owner = dialogOwner(dialog);
  placeOverTable(dialog, owner);
  ensureSelection(gameList(dialog));
  ShowWindow(dialog, SW_SHOWNORMAL);
  EnableWindow(owner, FALSE);
  // TRUE says that the first parameter is a window handle. In a dialog this message, unlike
  // SetFocus, also keeps the default button right.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(gameList(dialog)), TRUE);
}

void hideLoadDealDialog(HWND dialog) {
  HWND owner = dialogOwner(dialog);
  // The owner is enabled before the dialog disappears: Windows does not activate a disabled window
  // and could bring another program to the front.
  EnableWindow(owner, TRUE);
  SetFocus(owner);
  ShowWindow(dialog, SW_HIDE);
}

void showNoFile(HWND dialog) {
  wchar_t text[64];
  if (LoadStringW(app.appInstance, IDS_NO_FILE, text, 64) == 0) text[0] = 0;
  SetDlgItemTextW(dialog, IDC_FILE_LABEL, text);
}

}  // namespace tricklet
