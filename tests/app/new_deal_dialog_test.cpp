/*
 * Drives the New Deal dialog through its real controls and then checks the game behind the main
 * window. A script armed before the New command fills in or reads the dialog and posts OK or
 * Cancel; the test looks at the game only once that script has finished. Control values travel
 * from the dialog into local copies inside the handlers, since the controls are not at hand once
 * the dialog has closed. The cases cover cancelling, a faulty hand, a typed contract that starts
 * play, and a partial deal that leads to the contract table.
 */
#include "app/new_deal_dialog_win.h"
#include "app_fixture.h"
#include "play/board_position.h"
#include "resources/resource_ids.h"

namespace tricklet::testing {
namespace {

struct DialogState {
  std::wstring hands[4];
  // Neither a list index nor CB_ERR, which is -1, so a state that was never read cannot pass for a
  // selection.
  LRESULT trump = -2;
  LRESULT leader = -2;
  // Both flags start as the opposite of what the tests expect, so a handler that did not run makes
  // them fail.
  bool listsEnabled = true;
  bool checked = true;
};

DialogState readDialog(HWND dialog) {
  DialogState state;
  // Relies on the four edit controls having consecutive ids in seat order, West first.
  for (int seat = 0; seat < 4; ++seat)
    state.hands[seat] = windowText(GetDlgItem(dialog, IDC_HAND_WEST + seat));
  state.trump = SendDlgItemMessageW(dialog, IDC_TRUMP_SUIT, CB_GETCURSEL, 0, 0);
  state.leader = SendDlgItemMessageW(dialog, IDC_OPENING_LEADER, CB_GETCURSEL, 0, 0);
  state.listsEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_TRUMP_SUIT)) &&
                       IsWindowEnabled(GetDlgItem(dialog, IDC_OPENING_LEADER));
  state.checked = IsDlgButtonChecked(dialog, IDC_SPECIFY_CONTRACT) == BST_CHECKED;
  return state;
}

void typeHands(HWND dialog, const wchar_t* const hands[4]) {
  for (int seat = 0; seat < 4; ++seat) SetDlgItemTextW(dialog, IDC_HAND_WEST + seat, hands[seat]);
}

using NewDealDialog = MainWindowTest;

TEST_F(NewDealDialog, OpensEmptyWithTheContractListsGreyedAndCancelChangesNothing) {
  DialogState state;
  std::wstring trumpNames;
  DialogScript script;
  script.on(L"New Deal", [&](HWND dialog) {
    state = readDialog(dialog);
    // CB_GETLBTEXT takes no buffer size, so the buffer must hold the longest entry; Diamonds needs
    // 9 characters with its terminator.
    wchar_t name[32];
    // Reading the entries in index order also pins the list order, which has to match the strain
    // constants because tests select a strain by its value.
    for (int i = 0; i < 5; ++i) {
      SendDlgItemMessageW(dialog, IDC_TRUMP_SUIT, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
      trumpNames += name + std::wstring(L",");
    }
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  script.start();
  command(ID_NEW);
  script.expectFinished();
  for (const std::wstring& hand : state.hands) EXPECT_EQ(hand, L"");
  EXPECT_EQ(state.trump, 0);
  EXPECT_EQ(state.leader, 0);
  EXPECT_FALSE(state.listsEnabled);
  EXPECT_FALSE(state.checked);
  EXPECT_EQ(trumpNames, L"Spades,Hearts,Diamonds,Clubs,Notrump,");
  EXPECT_EQ(game().board.cardsPerHand, 0);
}

TEST_F(NewDealDialog, AFaultyHandIsReportedWithItsSeatAndTheDialogKeepsTheTexts) {
  // West holds all thirteen spades and the text goes on with three empty suits. North repeats the
  // same spades without the dots, so the clash shows up at the second hand.
  const wchar_t* const hands[4] = {L"AKQJT98765432...", L"AKQJT98765432", L"", L""};
  std::wstring caption, text, westAfter;
  bool focusOnNorth = false;
  DialogScript script;
  // Three steps in order: the dialog, the error box above it, then the same dialog again. The last
  // step cancels, because the dialog stays open after the fault.
  script
      .on(L"New Deal",
          [&](HWND dialog) {
            typeHands(dialog, hands);
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
          })
      .on(L"New Deal Error",
          [&](HWND box) {
            caption = windowText(box);
            text = staticTexts(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
          })
      .on(L"New Deal", [&](HWND dialog) {  // enabled again: the box has gone
        westAfter = windowText(GetDlgItem(dialog, IDC_HAND_WEST));
        focusOnNorth = GetFocus() == GetDlgItem(dialog, IDC_HAND_NORTH);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      });
  script.start();
  command(ID_NEW);
  script.expectFinished();
  EXPECT_EQ(caption, L"New Deal Error");
  // North's text repeats West's spades: the first line names North, the text is the fault's.
  EXPECT_EQ(text, L"North\r\nA card is used more than once.\n");
  EXPECT_TRUE(focusOnNorth) << "the focus goes to the faulty hand";
  EXPECT_EQ(westAfter, L"AKQJT98765432...");
  EXPECT_EQ(game().board.cardsPerHand, 0);
}

TEST_F(NewDealDialog, ASpecifiedContractStartsPlayAtOnceAndTheNextOpeningShowsTheDeal) {
  // South stays blank and is to receive the 13 cards the other three hands leave over.
  const wchar_t* const hands[4] = {L"AK32.K54.QJ9.876", L"QJ7.AQJ2.K86.KT9", L"T986.T9.A754.AJ5",
                                   L""};
  DialogScript script;
  script.on(L"New Deal", [&](HWND dialog) {
    typeHands(dialog, hands);
    CheckDlgButton(dialog, IDC_SPECIFY_CONTRACT, BST_CHECKED);
    // CheckDlgButton changes only the mark and notifies nobody. The command is sent by hand, with
    // 0 (BN_CLICKED) in the high word, and sent rather than posted so that the dialog has handled
    // it before the lists are set.
    SendMessageW(dialog, WM_COMMAND, IDC_SPECIFY_CONTRACT, 0);
    // The strain and seat constants serve directly as list indexes.
    SendDlgItemMessageW(dialog, IDC_TRUMP_SUIT, CB_SETCURSEL, HEARTS, 0);
    SendDlgItemMessageW(dialog, IDC_OPENING_LEADER, CB_SETCURSEL, EAST, 0);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  script.start();
  command(ID_NEW);
  script.expectFinished();
  ASSERT_EQ(game().board.cardsPerHand, 13);
  EXPECT_EQ(game().play.playIndex, 0);
  EXPECT_EQ(game().play.toMove, EAST);
  EXPECT_EQ(game().play.strain, HEARTS);
  // The contract was typed in, not chosen from the contract table.
  EXPECT_EQ(game().play.contractFromTable, 0);
  for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(cardsLeft(game().board, seat), 13);
  waitForAnalysis();

  DialogState state;
  DialogScript again;
  again.on(L"New Deal", [&](HWND dialog) {
    state = readDialog(dialog);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  again.start();
  command(ID_NEW);
  again.expectFinished();
  // The dialog writes the hands back in lower case, whatever case they were typed in.
  EXPECT_EQ(state.hands[WEST], L"ak32.k54.qj9.876");
  // In spades the others hold AK32, QJ7 and T986, which leaves 54; the other suits leave 8763, T32
  // and Q432, 13 cards in all.
  EXPECT_EQ(state.hands[SOUTH], L"54.8763.t32.q432");  // the hand left blank
  EXPECT_FALSE(state.checked);
  EXPECT_FALSE(state.listsEnabled);
  EXPECT_EQ(game().play.playIndex, 0);  // cancelled: the game goes on
}

TEST_F(NewDealDialog, WithoutTheBoxAPartialDealStartsTheTableWithoutLevels) {
  // Twelve cards, three to a hand, with only spades and hearts in use.
  const wchar_t* const hands[4] = {L"AK.Q", L"QJ.A", L"T9.K", L"87.J"};
  DialogScript script;
  script.on(L"New Deal", [&](HWND dialog) {
    typeHands(dialog, hands);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  script.start();
  command(ID_NEW);
  script.expectFinished();
  ASSERT_EQ(game().board.cardsPerHand, 3);
  // -1 means that the contract table is shown and no play has begun; 0 would be the start of play.
  EXPECT_EQ(game().play.playIndex, -1);
  EXPECT_EQ(game().values.selectedSeat, SOUTH);
  EXPECT_EQ(pixelAt(contractCellLeft(WEST, CLUBS) + 2, geometry().stripRects[WEST].top + 12),
            NEUTRAL);
  // Three cards a hand are centred: the first one starts 75 pixels in.
  const Rect& north = geometry().handRects[NORTH];
  // Samples on both sides of the edge: 75 + 5 lies on the first card's top line, 70 lies 5 pixels
  // before the card and must still be background.
  EXPECT_EQ(pixelAt(north.left + 75 + 5, north.top), BLACK);
  EXPECT_EQ(pixelAt(north.left + 70, north.top), FELT);
}

}  // namespace
}  // namespace tricklet::testing
