/*
 * Drives the real main window with the messages that clicks, keys and commands produce, then
 * checks the global game state and pixels of the painted window. Most tests load the same one-game
 * file, act, and wait for the worker again before they look at values or colours. Pixels are
 * probed where a flat colour is expected, away from text and artwork. Some tests write to the
 * state or the theme handle directly to reach a display that normal use would not hold still; they
 * invalidate the window themselves, because pixelAt paints only what is already invalid.
 */
#include "app/main_window_win.h"
#include "app/table_content.h"
#include "app_fixture.h"
#include "play/board_position.h"
#include "play/play_operations.h"
#include "resources/resource_ids.h"

namespace tricklet::testing {
namespace {

// A point on a card's top border, which the program draws black whatever the artwork.
Point cardTopEdge(Point corner) { return {corner.x + 5, corner.y}; }

// Inside a circle or a box, left of its text: only the fill colour shows there.
COLORREF fillOfCircle(int slot) {
  const Point place = circleOf(slot);
  return pixelAt(place.x + 4, place.y + 12);
}

COLORREF fillOfCell(Seat seat, Strain strain) {
  return pixelAt(contractCellLeft(seat, strain) + 2, app.geometry.stripRects[seat].top + 12);
}

COLORREF expectedCellColour(Seat seat, Strain strain) {
  // The table is indexed by strain first and seat second, the reverse of the parameters here.
  const int level = app.game.values.contractLevels[strain][seat];
  // Below zero the level is still unknown, so -1 gives yellow; 0 gives red, and any level from 1
  // up gives green.
  return level < 0 ? PENDING : level == 0 ? WORSE : BEST;
}

using MainWindow = MainWindowTest;

TEST_F(MainWindow, StartsWithOnlyTheSixButtonsOnGreenInAFixedWindow) {
  RECT client{};
  GetClientRect(app.mainWindow, &client);
  EXPECT_EQ(client.right, 764);
  EXPECT_EQ(client.bottom, 565);
  wchar_t className[32];
  GetClassNameW(app.mainWindow, className, 32);
  EXPECT_STREQ(className, L"QuillonMain");
  EXPECT_EQ(windowText(app.mainWindow), L"Tricklet");
  const LONG style = GetWindowLongW(app.mainWindow, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MAXIMIZEBOX));

  // Before a deal is loaded the middle of each of these areas must be bare felt.
  for (const Rect& area : {geometry().handRects[NORTH], geometry().stripRects[WEST],
                           geometry().trickRect, geometry().infoRect, geometry().handRects[SOUTH]})
    EXPECT_EQ(pixelAt((area.left + area.right) / 2, (area.top + area.bottom) / 2), FELT);
  for (const ToolbarButton& button : app.toolbarButtons) {
    EXPECT_NE(pixelAt(button.rect.left + 3, button.rect.bottom - 4), FELT);
    // A RECT's right edge is exclusive: for a right of 100 the gap is columns 100 and 101, and
    // this reads the second.
    EXPECT_EQ(pixelAt(button.rect.right + 1, button.rect.top + 3), FELT);  // the 2-pixel gap
  }
  EXPECT_EQ(app.toolbarButtons[5].rect.bottom - app.toolbarButtons[5].rect.top,
            app.toolbarButtons[0].rect.bottom - app.toolbarButtons[0].rect.top);

  wchar_t about[32] = {};
  // About sits in the window's system menu, so it is looked up by command id, not by a position
  // that the standard entries could shift.
  GetMenuStringW(GetSystemMenu(app.mainWindow, FALSE), ID_ABOUT, about, 32, MF_BYCOMMAND);
  EXPECT_STREQ(about, L"About");
}

TEST_F(MainWindow, AOneGameFileLoadsAtOnceAndItsContractTableFillsIn) {
  loadTable("one_game.pbn");
  EXPECT_FALSE(IsWindowVisible(app.loadDealDialog));
  EXPECT_TRUE(IsWindowEnabled(app.mainWindow));
  EXPECT_EQ(game().recorded.recordedDeclarer, NORTH);
  for (Seat seat = WEST; seat <= SOUTH; ++seat)
    for (Strain strain = 0; strain <= NOTRUMP; ++strain) {
      // Seat and strain share one number in the trace: 23 means seat 2, strain 3.
      SCOPED_TRACE(seat * 10 + strain);
      ASSERT_GE(game().values.contractLevels[strain][seat], 0);
      if (seat == SOUTH && strain == SPADES) continue;  // selected: ringed in light blue
      EXPECT_EQ(fillOfCell(seat, strain), expectedCellColour(seat, strain));
    }
  // The selection starts here whoever the recorded declarer is, North in this file. The keyboard
  // test counts its moves from this cell.
  EXPECT_EQ(game().values.selectedSeat, SOUTH);
  EXPECT_EQ(game().values.selectedStrain, SPADES);
  EXPECT_EQ(pixelAt(geometry().infoRect.left + 2, geometry().infoRect.bottom - 3), NEUTRAL);
  EXPECT_EQ(pixelAt(cardTopEdge({geometry().handRects[WEST].left, 211}).x, 211), BLACK);

  // While the table is not ready its cells are yellow.
  game().values.contractLevels[HEARTS][EAST] = -1;
  // The level was changed behind the window's back, so without this the old colour would stay on
  // the screen.
  InvalidateRect(app.mainWindow, nullptr, TRUE);
  EXPECT_EQ(fillOfCell(EAST, HEARTS), PENDING);
}

TEST_F(MainWindow, AContractCellStartsPlayWithCirclesUnderTheLeadersCards) {
  loadTable("one_game.pbn");
  click(contractCellLeft(SOUTH, HEARTS) + 10, geometry().stripRects[SOUTH].top + 10);
  // Index 0 means a contract is chosen and no card has been played; -1 is the contract table.
  ASSERT_EQ(game().play.playIndex, 0);
  EXPECT_EQ(game().play.declarer, SOUTH);
  // The seat after the declarer leads, so South's contract puts West on lead.
  EXPECT_EQ(game().play.toMove, WEST);
  waitForAnalysis();
  const DisplayValues& values = game().values;
  for (int slot = 0; slot < 13; ++slot) {
    // The selected circle is drawn differently, so its fill is not compared.
    if (slot == values.selectedSlot) continue;
    // Several cards can share the best value: with values 9, 9 and 8 the best is 9, and the
    // circles are green, green and red.
    EXPECT_EQ(fillOfCircle(slot), values.slotValues[slot] == values.bestValue ? BEST : WORSE)
        << slot;
  }
  EXPECT_GE(values.selectedSlot, 0);
  const Rect& northStrip = geometry().stripRects[NORTH];
  // Circles belong to the seat to move, so North's strip stays empty while West is to lead.
  EXPECT_EQ(pixelAt(northStrip.left + 20, northStrip.top + 12), FELT);

  // Values not complete: every playable card shows a yellow circle.
  game().worker.stopAnalysis();
  // The worker has to be stopped before this flag is cleared, or it could deliver values again
  // before the circles are read.
  game().engine.valuesReady[0] = 0;
  computeDisplayValues(game());
  InvalidateRect(app.mainWindow, nullptr, TRUE);
  for (int slot = 0; slot < 13; ++slot) {
    if (slot == values.selectedSlot) continue;
    EXPECT_EQ(fillOfCircle(slot), PENDING) << slot;
  }
}

TEST_F(MainWindow, ClickingACardPlaysItToTheTrickAndTheCirclesMoveOn) {
  loadTable("one_game.pbn");
  click(contractCellLeft(SOUTH, NOTRUMP) + 10, geometry().stripRects[SOUTH].top + 10);
  waitForAnalysis();
  const Point trickWest = cardTopEdge(geometry().trickCardPos[WEST]);
  // Read before the card is played, so that the black border found later can only come from that
  // card.
  EXPECT_EQ(pixelAt(trickWest.x, trickWest.y), FELT);
  click(geometry().handRects[WEST].left + 2, geometry().handRects[WEST].top + 40);  // SA
  EXPECT_EQ(game().play.playIndex, 1);
  EXPECT_EQ(game().play.toMove, NORTH);
  EXPECT_EQ(cardsLeft(game().board, WEST), 12);
  waitForAnalysis();
  EXPECT_EQ(pixelAt(trickWest.x, trickWest.y), BLACK);
  const Rect& westStrip = geometry().stripRects[WEST];
  // West has played, so the place where its first circle stood is felt again.
  EXPECT_EQ(pixelAt(westStrip.left + 19, westStrip.top + 12), FELT);
  EXPECT_NE(fillOfCircle(0), FELT);  // North's spades now carry the circles

  // A card of a seat that is not to move changes nothing.
  click(geometry().handRects[EAST].left + 2, geometry().handRects[EAST].top + 40);
  // It is North's turn after West's card, so East's card is refused and the index stays at 1.
  EXPECT_EQ(game().play.playIndex, 1);
}

TEST_F(MainWindow, BackForwardToStartAndReplayFollowTheRecordedGame) {
  loadTable("one_game.pbn");
  command(ID_REPLAY);  // the recorded contract: 3NT by North
  // From the contract table the first Replay only chooses the recorded contract; each later one
  // plays a card.
  ASSERT_EQ(game().play.playIndex, 0);
  EXPECT_EQ(game().play.declarer, NORTH);
  EXPECT_EQ(game().play.strain, NOTRUMP);
  EXPECT_EQ(game().play.toMove, EAST);
  waitForAnalysis();
  // The recorded lead, the six of spades, is marked by a cyan triangle by its circle.
  const int recordedSlot = 3;  // East holds T 9 8 6 of spades in slots 0 to 3
  // Each seat has 13 consecutive layout entries. Ranks count from the two as 0, which makes the
  // six 4.
  ASSERT_EQ(game().display.handLayout[EAST * 13 + recordedSlot], cardOf(SPADES, 4));
  const Point circle = circleOf(recordedSlot);
  const int stripTop = geometry().stripRects[EAST].top;
  EXPECT_EQ(circle.y, stripTop + 20);  // the fourth circle stands in the lower row
  EXPECT_EQ(pixelAt(circle.x + 12, stripTop + 3), RGB(0, 255, 255));
  // A marker for slot 2 would lie near the bottom of the strip, because that circle stands in the
  // upper row.
  EXPECT_EQ(pixelAt(circleOf(2).x + 12, stripTop + 41), FELT);  // no marker by another card
  // Four cards complete the first trick and the fifth leads to the next, so trickNumber, counted
  // from 0, becomes 1.
  for (int step = 1; step <= 5; ++step) {
    command(ID_REPLAY);
    ASSERT_EQ(game().play.playIndex, step);
  }
  EXPECT_EQ(game().play.trickNumber, 1);  // West won the first trick and led to the second
  // West has played to both tricks, 13 - 2 = 11, and North only to the first, 13 - 1 = 12.
  EXPECT_EQ(cardsLeft(game().board, WEST), 11);
  EXPECT_EQ(cardsLeft(game().board, NORTH), 12);
  command(ID_BACK);
  // Back returns the fifth card, West's lead, and so reopens the position after a full trick.
  EXPECT_EQ(game().play.playIndex, 4);
  EXPECT_EQ(cardsLeft(game().board, WEST), 12);
  command(ID_FORWARD);
  EXPECT_EQ(game().play.playIndex, 5);
  EXPECT_EQ(cardsLeft(game().board, WEST), 11);
  waitForAnalysis();
  const Point trickWest = cardTopEdge(geometry().trickCardPos[WEST]);
  EXPECT_EQ(pixelAt(trickWest.x, trickWest.y), BLACK);  // West led the second trick

  command(ID_TO_START);
  EXPECT_EQ(game().play.playIndex, -1);
  for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(cardsLeft(game().board, seat), 13);
  waitForAnalysis();
  EXPECT_EQ(pixelAt(trickWest.x, trickWest.y), FELT);
  // The strips show the contract table again in place of the circles.
  EXPECT_NE(fillOfCell(WEST, SPADES), FELT);
  command(ID_FORWARD);  // re-chooses the last contract
  EXPECT_EQ(game().play.playIndex, 0);
  EXPECT_EQ(game().play.declarer, NORTH);
}

TEST_F(MainWindow, KeysMoveTheSelectionAndEnterActsOnIt) {
  loadTable("one_game.pbn");
  const DisplayValues& values = game().values;
  struct Move {
    WPARAM key;
    Seat seat;
    Strain strain;
  };
  // Each move starts where the one before ended, the first from South's spades, so the order
  // matters. Left from spades wraps round to notrump, and Right wraps back.
  const Move moves[] = {{VK_UP, WEST, SPADES},    {VK_LEFT, WEST, NOTRUMP},
                        {VK_RIGHT, WEST, SPADES}, {VK_DOWN, SOUTH, SPADES},
                        {VK_PRIOR, WEST, SPADES}, {VK_NEXT, SOUTH, SPADES},
                        {VK_TAB, SOUTH, HEARTS}};
  for (const Move& move : moves) {
    keyDown(move.key);
    EXPECT_EQ(values.selectedSeat, move.seat) << move.key;
    EXPECT_EQ(values.selectedStrain, move.strain) << move.key;
  }
  keyDown(VK_RETURN);
  ASSERT_EQ(game().play.playIndex, 0);
  EXPECT_EQ(game().play.declarer, SOUTH);
  EXPECT_EQ(game().play.strain, HEARTS);
  waitForAnalysis();

  // In play Tab walks the playable cards and wraps; Enter plays the selected one.
  const int suggested = values.selectedSlot;
  // The sums below need a real slot; -1 would mean that nothing is selected.
  ASSERT_GE(suggested, 0);
  keyDown(VK_TAB);
  // The leader can play any of 13 cards, so Tab from slot 12 wraps to slot 0.
  EXPECT_EQ(values.selectedSlot, (suggested + 1) % 13);
  keyDown(VK_LEFT);
  keyDown(VK_LEFT);
  // One step right and two left end one slot left of the start. Adding 12 instead of subtracting 1
  // keeps the remainder from going negative: from slot 0 it gives 12.
  EXPECT_EQ(values.selectedSlot, (suggested + 12) % 13);
  // Read before Enter, since playing the card changes the hand's layout.
  const CardIndex chosen = game().display.handLayout[WEST * 13 + values.selectedSlot];
  keyDown(VK_RETURN);
  EXPECT_EQ(game().play.playIndex, 1);
  EXPECT_EQ(game().play.tricks[0].cards[0], chosen);
}

TEST_F(MainWindow, AButtonRunsItsCommandOnlyWhenReleasedOverIt) {
  loadTable("one_game.pbn");
  command(ID_REPLAY);
  command(ID_REPLAY);
  // Two Replays choose the contract and play one card, which leaves Back exactly one card to take
  // back.
  ASSERT_EQ(game().play.playIndex, 1);
  const RECT back = app.toolbarButtons[2].rect;
  const LPARAM inside = MAKELPARAM(back.left + 5, back.top + 5);
  const LPARAM outside = MAKELPARAM(back.right + 40, back.top + 5);

  // The messages are sent one by one, not through click, so that the state between press and
  // release can be checked.
  SendMessageW(app.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  EXPECT_EQ(app.trackedButton, 2);
  EXPECT_EQ(app.toolbarButtons[2].pressed, 1);
  // The capture lets the window see the mouse leave the button and be released elsewhere.
  EXPECT_EQ(GetCapture(), app.mainWindow);
  SendMessageW(app.mainWindow, WM_MOUSEMOVE, MK_LBUTTON, outside);
  EXPECT_EQ(app.toolbarButtons[2].pressed, 0);
  SendMessageW(app.mainWindow, WM_LBUTTONUP, 0, outside);
  pumpMessages();
  EXPECT_EQ(app.trackedButton, -1);
  EXPECT_EQ(GetCapture(), nullptr);
  // Released outside, the button must not have run Back, which would have given 0.
  EXPECT_EQ(game().play.playIndex, 1);

  SendMessageW(app.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, inside);
  SendMessageW(app.mainWindow, WM_MOUSEMOVE, MK_LBUTTON, outside);
  SendMessageW(app.mainWindow, WM_MOUSEMOVE, MK_LBUTTON, inside);
  // Coming back with the mouse button still down pushes the button in again, and the release then
  // counts.
  EXPECT_EQ(app.toolbarButtons[2].pressed, 1);
  SendMessageW(app.mainWindow, WM_LBUTTONUP, 0, inside);
  pumpMessages();
  EXPECT_EQ(app.toolbarButtons[2].pressed, 0);
  EXPECT_EQ(game().play.playIndex, 0);
}

TEST_F(MainWindow, AThemeChangeLaysTheButtonsOutAgain) {
  const RECT before = app.toolbarButtons[5].rect;
  SendMessageW(app.mainWindow, WM_THEMECHANGED, 0, 0);
  SendMessageW(app.mainWindow, WM_SYSCOLORCHANGE, 0, 0);
  // The theme has not really changed, so the new layout must give the same rectangle.
  EXPECT_TRUE(EqualRect(&before, &app.toolbarButtons[5].rect));
  EXPECT_NE(pixelAt(before.left + 3, before.bottom - 4), FELT);
}

TEST_F(MainWindow, WithoutVisualStylesButtonsHaveClassicEdges) {
  CloseThemeData(app.draw.buttonTheme);
  // Without a theme handle the buttons are drawn in the system colours that are checked below.
  app.draw.buttonTheme = nullptr;
  ToolbarButton& button = app.toolbarButtons[0];
  const RECT& r = button.rect;
  InvalidateRect(app.mainWindow, &r, TRUE);
  // A raised button is light on the left and dark on the right; right - 1 is its last column.
  EXPECT_EQ(pixelAt(r.left, r.top + 5), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(pixelAt(r.right - 1, r.top + 5), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pixelAt(r.left + 2, r.bottom - 3), GetSysColor(COLOR_BTNFACE));
  pressButton(0);  // pushed in: the edges swap
  EXPECT_EQ(pixelAt(r.left, r.top + 5), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pixelAt(r.right - 1, r.top + 5), GetSysColor(COLOR_BTNHIGHLIGHT));
  // No mouse release follows pressButton here, so the pressed state is reset by hand.
  button.pressed = 0;
  SendMessageW(app.mainWindow, WM_THEMECHANGED, 0, 0);
}

TEST_F(MainWindow, TheAcceleratorTableHoldsTheEightKeys) {
  HACCEL table = LoadAcceleratorsW(app.appInstance, MAKEINTRESOURCEW(IDA_MAIN));
  ASSERT_NE(table, nullptr);
  ACCEL entries[16];
  // There is room for 16 entries, so a ninth key would show up in the count instead of being cut
  // off.
  const int count = CopyAcceleratorTableW(table, entries, 16);
  struct Key {
    WORD key;
    BYTE modifier;
    WORD command;
  };
  const Key expected[] = {{VK_F2, 0, ID_NEW},        {VK_F3, 0, ID_LOAD},
                          {VK_BACK, 0, ID_BACK},     {VK_BACK, FSHIFT, ID_FORWARD},
                          {VK_LEFT, FALT, ID_BACK},  {VK_RIGHT, FALT, ID_FORWARD},
                          {VK_HOME, 0, ID_TO_START}, {VK_INSERT, 0, ID_REPLAY}};
  // Must hold before the loop, which uses the count to index the eight expected entries.
  ASSERT_EQ(count, 8);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(entries[i].key, expected[i].key) << i;
    // FNOINVERT only concerns menu highlighting and is masked out. Shift+Backspace, for instance,
    // must leave FVIRTKEY | FSHIFT.
    EXPECT_EQ(entries[i].fVirt & ~FNOINVERT, FVIRTKEY | expected[i].modifier) << i;
    EXPECT_EQ(entries[i].cmd, expected[i].command) << i;
  }
}

TEST_F(MainWindow, ASearchOutOfMemoryIsReportedToTheActiveWindow) {
  SetForegroundWindow(app.mainWindow);
  SetActiveWindow(app.mainWindow);
  ASSERT_EQ(GetActiveWindow(), app.mainWindow);
  std::wstring text;
  DialogScript script;
  script.on(L"Error", [&](HWND box) {
    text = staticTexts(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  // The SendMessageW below returns only when the box is closed, so the script has to be running
  // first; the box's own message loop dispatches its ticks.
  script.start();
  game().engine.jobError = 1;
  SendMessageW(app.mainWindow, WM_ANALYSIS_FAILED, 0, 0);
  // Cleared before the second message, which would otherwise open a box that no script is left to
  // close.
  game().engine.jobError = 0;
  script.expectFinished();
  EXPECT_EQ(text, L"Out of memory. Search will be aborted.\n");

  // A job stopped by the program itself (no error) is silent: the message returns at once.
  SendMessageW(app.mainWindow, WM_ANALYSIS_FAILED, 0, 0);
}

}  // namespace
}  // namespace tricklet::testing
