#include "app/game_list_win.h"

#include <commctrl.h>

#include "app/app_state_win.h"
#include "app/main_window_win.h"
#include "app/messages_win.h"
#include "pbn/game_list.h"
#include "play/install_deal.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

constexpr int WIDE_TEXT_SIZE = 256;
constexpr int LABEL_LIMIT = 260;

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
    item.lParam = row.position;
    const LRESULT index = SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    if (index == -1) return false;
    for (int column = 1; column <= 4; ++column) {
      const char* name = row.names[column - 1];
      if (!name || !convertFromWindows1252(name, text)) continue;
      LVITEMW cell{};
      cell.mask = LVIF_TEXT;
      cell.iItem = static_cast<int>(index);
      cell.iSubItem = column;
      cell.pszText = text;
      if (!SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&cell))) return false;
    }
    ++rowCount;
    return true;
  }

  void clearGameRows() override {
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    rowCount = 0;
  }

 private:
  HWND list;
  int rowCount = 0;
};

HWND gameList(HWND dialog) { return GetDlgItem(dialog, IDC_GAME_LIST); }

HWND dialogOwner(HWND dialog) {
  return reinterpret_cast<HWND>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// Out-of-memory messages never name the file.
void reportFailure(const wchar_t* firstLine, HWND dialog, int textId, int captionId) {
  const bool lackOfMemory = textId == IDS_UNKNOWN_ERROR;
  const bool severe = lackOfMemory || textId == IDS_FILE_NOT_READ;
  showMessage(lackOfMemory ? nullptr : firstLine, dialog, textId, captionId,
              severe ? MB_ICONERROR : MB_ICONWARNING);
}

}  // namespace

void openPbnFile(const wchar_t* path) {
  HWND dialog = app.loadDealDialog;
  HWND list = gameList(dialog);
  ListViewRowSink sink(list);
  int failure = 0;
  if (scanPbnFile(app.pbnReader, path, sink, failure)) {
    SetDlgItemTextW(dialog, IDC_FILE_LABEL, path);
    if (SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 1)
      loadGameAt(0, dialog);
    else
      showLoadDealDialog();
    return;
  }
  closePbnFile(app.pbnReader);
  sink.clearGameRows();
  showLoadDealDialog();
  reportFailure(path, dialog, openFailureMessage(failure), IDS_OPEN_FILE_ERROR);
  showNoFile(dialog);
}

void loadGameAt(int row, HWND dialog) {
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  int failure = ERROR_OUTOFMEMORY_CODE;
  ChosenDeal chosen{};
  chosen.openingLeader = NO_SEAT;
  if (SendMessageW(gameList(dialog), LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) &&
      loadPbnGame(app.pbnReader, static_cast<int>(item.lParam), chosen.deal, failure)) {
    installDeal(chosen);
    hideLoadDealDialog(dialog);
    return;
  }
  wchar_t label[LABEL_LIMIT + 1];
  const int length = GetDlgItemTextW(dialog, IDC_FILE_LABEL, label, LABEL_LIMIT + 1);
  showLoadDealDialog();
  reportFailure(length > 0 ? label : nullptr, dialog, loadFailureMessage(failure),
                IDS_LOAD_DEAL_ERROR);
}

void showLoadDealDialog() {
  HWND dialog = app.loadDealDialog;
  ShowWindow(dialog, SW_SHOWNORMAL);
  EnableWindow(dialogOwner(dialog), FALSE);
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(gameList(dialog)), TRUE);
}

void hideLoadDealDialog(HWND dialog) {
  HWND owner = dialogOwner(dialog);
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
