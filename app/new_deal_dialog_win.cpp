/*
 * Runs the dialog around one NewDealRequest that lives on the stack of runNewDealDialog and is
 * reached through the dialog's user slot. Opening fills the two lists and writes the shown deal
 * into the hand fields; OK reads the fields back, parses them and either reports the fault or
 * stores the deal. List positions serve directly as strain and seat numbers, and the hand fields
 * are addressed as IDC_HAND_WEST plus the seat, so the control numbers must be consecutive in seat
 * order.
 */
#include "app/new_deal_dialog_win.h"

#include <array>
#include <string>

#include "app/messages_win.h"
#include "deal/hand_text.h"
#include "play/board_position.h"
#include "play/game.h"
#include "play/install_deal.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

// Must stay in the order of the Strain values: the position in the list is stored as the trumps
// and the strain in play is selected by its number. A sorting list box style would break this
// link.
constexpr int STRAIN_NAMES[5] = {IDS_STRAIN_SPADES, IDS_STRAIN_HEARTS, IDS_STRAIN_DIAMONDS,
                                 IDS_STRAIN_CLUBS, IDS_STRAIN_NOTRUMP};
// Indexed by seat, both for the opening leader's list and for naming the faulty hand.
constexpr int SEAT_NAMES[4] = {IDS_SEAT_WEST, IDS_SEAT_NORTH, IDS_SEAT_EAST, IDS_SEAT_SOUTH};

// What the dialog shows when it opens, and where OK leaves the user's choice.
struct NewDealRequest {
  const Game& shown;
  ChosenDeal& chosen;
};

// Valid only after initDialog has stored the pointer.
NewDealRequest& dialogRequest(HWND dialog) {
  return *reinterpret_cast<NewDealRequest*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

void fillList(HWND dialog, int listId, const int* stringIds, int count) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
  for (int i = 0; i < count; ++i) {
    wchar_t name[64];
    // A missing string still adds an empty entry, so the entries after it keep their positions.
    if (LoadStringW(instance, stringIds[i], name, 64) == 0) name[0] = 0;
    SendDlgItemMessageW(dialog, listId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendDlgItemMessageW(dialog, listId, CB_SETCURSEL, 0, 0);
}

void enableContractLists(HWND dialog, bool enable) {
  EnableWindow(GetDlgItem(dialog, IDC_TRUMP_SUIT), enable);
  EnableWindow(GetDlgItem(dialog, IDC_OPENING_LEADER), enable);
}

void initDialog(HWND dialog, NewDealRequest& request) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&request));
  const Game& game = request.shown;
  for (Seat seat = WEST; seat <= SOUTH; ++seat)
    SendDlgItemMessageW(dialog, IDC_HAND_WEST + seat, EM_LIMITTEXT, HAND_TEXT_LIMIT, 0);
  fillList(dialog, IDC_TRUMP_SUIT, STRAIN_NAMES, 5);
  fillList(dialog, IDC_OPENING_LEADER, SEAT_NAMES, 4);
  // With no deal loaded the fields stay empty and both lists keep the first entry that fillList
  // selected.
  if (game.board.cardsPerHand != 0) {
    const std::array<std::u16string, 4> texts = formatHands(game.display.handLayout);
    for (Seat seat = WEST; seat <= SOUTH; ++seat) {
      const std::wstring text(texts[seat].begin(), texts[seat].end());
      SetDlgItemTextW(dialog, IDC_HAND_WEST + seat, text.c_str());
    }
    const Seat declarer = game.play.declarer;
    if (declarer >= 0) {
      // The list asks for the opening leader while the game keeps the declarer, so the seat is
      // converted first.
      const Seat leader = contractTableLeader(game.board, declarer);
      SendDlgItemMessageW(dialog, IDC_TRUMP_SUIT, CB_SETCURSEL, game.play.strain, 0);
      SendDlgItemMessageW(dialog, IDC_OPENING_LEADER, CB_SETCURSEL, leader, 0);
    }
  }
  // The lists start disabled even with a contract preselected; ticking the check box enables them
  // with that selection in place.
  enableContractLists(dialog, false);
}

// CB_GETCURSEL gives -1 when nothing is selected; that, or a position above highest, yields the
// fallback, so the result can be stored as a strain or seat unchecked.
int listSelection(HWND dialog, int listId, int highest, int fallback) {
  const LRESULT selection = SendDlgItemMessageW(dialog, listId, CB_GETCURSEL, 0, 0);
  return selection >= 0 && selection <= highest ? static_cast<int>(selection) : fallback;
}

// The box names the hand where the fault was found, and the user goes on typing there.
void reportFault(HWND dialog, const HandsParse& parse) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
  wchar_t seatName[64];
  const bool named = LoadStringW(instance, SEAT_NAMES[parse.faultSeat], seatName, 64) != 0;
  showMessage(named ? seatName : nullptr, dialog, parse.messageId, IDS_NEW_DEAL_ERROR,
              MB_ICONWARNING);
  HWND field = GetDlgItem(dialog, IDC_HAND_WEST + parse.faultSeat);
  // With TRUE as the last argument, the message takes a window handle and moves the focus the
  // dialog manager's way, which also keeps the default button right.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
}

bool acceptDeal(HWND dialog, ChosenDeal& chosen) {
  std::array<std::u16string, 4> texts;
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    wchar_t text[HAND_TEXT_LIMIT + 1];
    const int length = GetDlgItemTextW(dialog, IDC_HAND_WEST + seat, text, HAND_TEXT_LIMIT + 1);
    text[HAND_TEXT_LIMIT] = 0;
    texts[seat].assign(text, text + length);
  }
  const HandsParse parse = parseHands(texts);
  if (parse.messageId != 0) {
    reportFault(dialog, parse);
    return false;
  }
  // The caller's deal is written only from here on, so a faulty text leaves it untouched.
  chosen = dealWithoutContract(parse.owners, parse.handSize);
  // The lists count only while the box is ticked; otherwise the deal keeps what
  // dealWithoutContract gave it.
  if (IsDlgButtonChecked(dialog, IDC_SPECIFY_CONTRACT) == BST_CHECKED) {
    chosen.trumps = listSelection(dialog, IDC_TRUMP_SUIT, NOTRUMP, NOTRUMP);
    chosen.openingLeader = listSelection(dialog, IDC_OPENING_LEADER, SOUTH, WEST);
  }
  return true;
}

INT_PTR CALLBACK newDealDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      initDialog(dialog, *reinterpret_cast<NewDealRequest*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SPECIFY_CONTRACT:
          enableContractLists(dialog,
                              IsDlgButtonChecked(dialog, IDC_SPECIFY_CONTRACT) == BST_CHECKED);
          return TRUE;
        case IDOK:
          // After a fault the dialog is not ended, and the user can correct the text and press OK
          // again.
          if (acceptDeal(dialog, dialogRequest(dialog).chosen)) EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

INT_PTR runNewDealDialog(HINSTANCE instance, HWND owner, const Game& shown, ChosenDeal& chosen) {
  // The request may live on the stack because DialogBoxParamW returns only once the dialog has
  // closed.
  NewDealRequest request{shown, chosen};
  return DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_NEW_DEAL), owner, newDealDialogProc,
                         reinterpret_cast<LPARAM>(&request));
}

}  // namespace tricklet
