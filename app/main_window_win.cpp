/*
 * Receives the main window's messages and turns them into steps of the game and repaints. Mouse,
 * keyboard and command input ends in a few operations that change the Game, invalidate only the
 * areas concerned, refresh the information panel and ask for a suggested card. A negative
 * playIndex means that the contract is still being chosen in the table; otherwise cards are
 * played. Finished analyses arrive as posted messages, so their results are shown on the main
 * thread. Button states are brought up to date after key, command and click messages.
 */
#include "app/main_window_win.h"

#include <windowsx.h>

#include "app/app_state_win.h"
#include "app/drawing_resources_win.h"
#include "app/game_list_win.h"
#include "app/load_deal_dialog_win.h"
#include "app/messages_win.h"
#include "app/new_deal_dialog_win.h"
#include "app/table_hit_test.h"
#include "app/table_paint_win.h"
#include "app/window_title_win.h"
#include "play/board_position.h"
#include "play/install_deal.h"
#include "play/play_operations.h"
#include "play/presentation.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

Game& game() { return app.game; }

void invalidate(const Rect& rect) { invalidateArea(rect, true); }

void invalidateStrips() {
  for (const Rect& strip : app.geometry.stripRects) invalidate(strip);
}

void invalidateButtons(bool erase) {
  for (const ToolbarButton& button : app.toolbarButtons)
    InvalidateRect(app.mainWindow, &button.rect, erase);
}

// Runs after the card was played, so play.toMove is already the next player, and player is the one
// whose hand lost the card.
void afterCardPlayed(Seat player) {
  invalidate(app.geometry.handRects[player]);
  invalidate(app.geometry.stripRects[player]);
  invalidate(app.geometry.stripRects[game().play.toMove]);
  invalidate(app.geometry.trickRect);
  refreshInfoPanel(app.mainWindow);
  suggestCard(game());
}

void afterContractChosen() {
  invalidateStrips();
  refreshInfoPanel(app.mainWindow);
  suggestCard(game());
}

void playWithRefresh(CardIndex card) {
  // Read before playCard, which passes the turn on. A refused card changes nothing, so nothing is
  // repainted.
  const Seat player = game().play.toMove;
  if (playCard(game(), card)) afterCardPlayed(player);
}

void chooseWithRefresh(Strain strain, Seat declarer) {
  chooseContract(game(), strain, declarer);
  afterContractChosen();
}

void runNewDeal() {
  ChosenDeal chosen{};
  const INT_PTR result = runNewDealDialog(app.appInstance, app.mainWindow, game(), chosen);
  // A result of -1 is reported, 0 leaves the present deal alone, and others install the chosen
  // one.
  if (result == -1)
    showUnexpectedError(app.mainWindow);
  else if (result != 0)
    installDeal(chosen);
}

void goBack() {
  Game& g = game();
  if (!canGoBack(g)) return;
  // The strip of the player to move is marked before the step back, because takeBack changes who
  // that is.
  invalidate(app.geometry.stripRects[g.play.toMove]);
  takeBack(g);
  // The step undid the contract itself, so the strips go back to the choice of contract.
  if (g.play.playIndex < 0) {
    invalidateStrips();
  } else {
    const Seat returned = g.play.toMove;
    invalidate(app.geometry.handRects[returned]);
    invalidate(app.geometry.stripRects[returned]);
    invalidate(app.geometry.trickRect);
  }
  refreshInfoPanel(app.mainWindow);
  suggestCard(g);
}

void goForwardOneStep() {
  Game& g = game();
  if (!canGoForward(g)) return;
  if (g.play.playIndex < 0) {
    goForward(g);
    invalidateStrips();
  } else {
    const Seat player = g.play.toMove;
    // The player's areas are marked before the step and the next player's strip after it, since
    // goForward changes toMove between them.
    invalidate(app.geometry.stripRects[player]);
    invalidate(app.geometry.handRects[player]);
    goForward(g);
    invalidate(app.geometry.stripRects[g.play.toMove]);
    invalidate(app.geometry.trickRect);
  }
  refreshInfoPanel(app.mainWindow);
  suggestCard(g);
}

void returnToStart() {
  Game& g = game();
  if (!goToStart(g)) return;
  computeDisplayValues(g);
  // Any number of cards may have returned to their hands, so the whole table is repainted instead
  // of single areas.
  invalidateTable();
  suggestCard(g);
}

void replayStep() {
  // Both values are read first, because replayNext changes them. They tell whether the step chose
  // the contract or played a card, and whose card it was.
  const bool inTable = game().play.playIndex < 0;
  const Seat player = game().play.toMove;
  if (!replayNext(game())) return;
  if (inTable)
    afterContractChosen();
  else
    afterCardPlayed(player);
}

// Reached from WM_COMMAND and from a released toolbar button alike; other ids are ignored.
void onCommand(int id) {
  switch (id) {
    case ID_NEW:
      runNewDeal();
      break;
    case ID_EXIT:
      DestroyWindow(app.mainWindow);
      break;
    case ID_LOAD:
      showLoadDealDialog();
      break;
    case ID_BACK:
      goBack();
      break;
    case ID_FORWARD:
      goForwardOneStep();
      break;
    case ID_TO_START:
      returnToStart();
      break;
    case ID_REPLAY:
      replayStep();
      break;
  }
}

LRESULT onCreate(HWND window) {
  Game& g = game();
  // Zero would mean that the first slot is selected.
  g.values.selectedSlot = -1;
  // A hand size of 0 stands for "no deal yet" and makes onKeyDown ignore the keyboard.
  g.board.cardsPerHand = 0;
  g.play.positionInTrick = 0;
  g.play.trickNumber = 0;
  app.loadDealDialog = createLoadDealDialog(app.appInstance, window);
  // Returning -1 from WM_CREATE makes the creation of the window fail.
  if (!app.loadDealDialog) return -1;
  layoutButtons(window);
  refreshButtonStates();
  // FALSE asks for this window's own copy of the system menu, which may be changed.
  HMENU systemMenu = GetSystemMenu(window, FALSE);
  wchar_t about[64];
  if (LoadStringW(app.appInstance, IDS_ABOUT_MENU, about, 64) == 0) about[0] = 0;
  AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(systemMenu, MF_STRING, ID_ABOUT, about);
  return 0;
}

void onDestroy() {
  DestroyWindow(app.loadDealDialog);
  app.loadDealDialog = nullptr;
  PostQuitMessage(0);
}

void onSystemColourChange() {
  recreateEdgePens();
  // Themed buttons do not depend on these pens.
  if (!app.draw.buttonTheme) invalidateButtons(false);
}

void onThemeChange() {
  // The old handle is closed here because layoutButtons overwrites it.
  if (app.draw.buttonTheme) CloseThemeData(app.draw.buttonTheme);
  app.draw.buttonTheme = nullptr;
  // Marked once with the old rectangles and, after the layout, once with the new ones, because the
  // buttons may change size or place.
  invalidateButtons(true);
  layoutButtons(app.mainWindow);
  invalidateButtons(true);
}

// These four steps wrap round and also accept -1 for no selection: after seat 3 or -1 comes 0, and
// before 0 or -1 comes 3. Strains run from 0 to 4 in the same way.
Seat seatAfter(Seat seat) { return seat >= 3 || seat < 0 ? 0 : seat + 1; }
Seat seatBefore(Seat seat) { return seat <= 0 ? 3 : seat - 1; }
Strain strainAfter(Strain strain) { return strain >= 4 || strain < 0 ? 0 : strain + 1; }
Strain strainBefore(Strain strain) { return strain <= 0 ? 4 : strain - 1; }

void onKeyDown(WPARAM key) {
  Game& g = game();
  if (g.board.cardsPerHand == 0) return;
  const DisplayValues& values = g.values;
  const bool inTable = g.play.playIndex < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (key) {
    case VK_UP:
    case VK_PRIOR:
      if (inTable) selectContractCell(seatAfter(values.selectedSeat), values.selectedStrain);
      break;
    case VK_DOWN:
    case VK_NEXT:
      if (inTable) selectContractCell(seatBefore(values.selectedSeat), values.selectedStrain);
      break;
    case VK_RIGHT:
    case VK_LEFT:
    case VK_TAB: {
      const bool forward = key == VK_RIGHT || (key == VK_TAB && !shift);
      if (inTable)
        selectContractCell(values.selectedSeat, forward ? strainAfter(values.selectedStrain)
                                                        : strainBefore(values.selectedStrain));
      else if (forward)
        selectNextCard();
      else
        selectPreviousCard();
      break;
    }
    case VK_RETURN:
      if (inTable) {
        // Up and Down set only the seat, Left and Right only the strain, so one of them may still
        // be missing.
        if (values.selectedSeat >= 0 && values.selectedStrain >= 0)
          chooseWithRefresh(values.selectedStrain, values.selectedSeat);
      } else if (values.selectedSlot >= 0 && g.play.toMove >= 0) {
        // The layout holds 13 slots for each seat in turn: slot 5 of seat 2 is entry 2 * 13 + 5 =
        // 31.
        playWithRefresh(g.display.handLayout[g.play.toMove * 13 + values.selectedSlot]);
      }
      break;
  }
}

void onMouseMove(int x, int y) {
  if (app.trackedButton < 0) return;
  const ToolbarButton& button = app.toolbarButtons[app.trackedButton];
  const POINT point = {x, y};
  const bool inside = PtInRect(&button.rect, point) != FALSE;
  // Redraws only when the pointer crosses the button's edge, so the button springs up outside and
  // goes down again inside.
  if (inside && !button.pressed)
    pressButton(app.trackedButton);
  else if (!inside && button.pressed)
    releaseButton();
}

void onLeftButtonUp() {
  if (app.trackedButton < 0) return;
  const ToolbarButton& button = app.toolbarButtons[app.trackedButton];
  // Both values are saved first: ReleaseCapture sends WM_CAPTURECHANGED at once, and
  // onCaptureChanged clears the pressed state and the tracked button before it returns.
  const bool wasPressed = button.pressed != 0;
  const int command = button.commandId;
  ReleaseCapture();
  // Letting go outside the button cancels the command.
  if (wasPressed) onCommand(command);
}

// Also runs when another window takes the capture, so no button stays down. releaseButton needs
// trackedButton and must come before the reset.
void onCaptureChanged() {
  releaseButton();
  app.trackedButton = -1;
}

void onAnalysisDone() {
  Game& g = game();
  if (g.play.playIndex < 0) {
    invalidateStrips();
    refreshInfoPanel(app.mainWindow);
    // A cell the user has completely selected is kept; a suggestion comes only when there is none.
    if (g.values.selectedSeat < 0 || g.values.selectedStrain < 0) suggestCard(g);
  } else {
    if (g.play.toMove >= 0) invalidate(app.geometry.stripRects[g.play.toMove]);
    refreshInfoPanel(app.mainWindow);
    // Likewise a selected card is kept, and without a best value there is nothing to suggest.
    if (g.values.selectedSlot < 0 && g.values.bestValue >= 0) suggestCard(g);
  }
}

void onAnalysisFailed() {
  // Reported only while the main window is active, so that no message appears on top of an open
  // dialog.
  if (game().engine.jobError == 1 && GetActiveWindow() == app.mainWindow)
    showMessage(nullptr, app.mainWindow, IDS_OUT_OF_MEMORY_SEARCH, IDS_ERROR, MB_ICONERROR);
}

void drawButtonNow(int index) {
  HDC dc = GetDC(app.mainWindow);
  drawButton(dc, app.toolbarButtons[index]);
  ReleaseDC(app.mainWindow, dc);
  // The button has just been drawn directly, so it is taken out of the area waiting for WM_PAINT
  // and not drawn twice.
  ValidateRect(app.mainWindow, &app.toolbarButtons[index].rect);
}

}  // namespace

void installDeal(const ChosenDeal& chosen, const wchar_t* sourceFile) {
  installChosenDeal(game(), chosen);
  updateWindowTitle(sourceFile);
  refreshButtonStates();
  DisplayValues& values = game().values;
  // The old selections belong to the previous deal and are cleared before suggestCard looks at the
  // new one.
  values.selectedSlot = -1;
  values.selectedSeat = -1;
  values.selectedStrain = -1;
  invalidateTable();
  computeDisplayValues(game());
  suggestCard(game());
}

void refreshButtonStates() {
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    ToolbarButton& button = app.toolbarButtons[i];
    const int enabled = buttonCanAct(game(), i) ? 1 : 0;
    // Runs after nearly every input, so only a button whose state really changed is repainted.
    if (button.enabled == enabled) continue;
    button.enabled = enabled;
    InvalidateRect(app.mainWindow, &button.rect, FALSE);
  }
}

void pressButton(int index) {
  app.toolbarButtons[index].pressed = 1;
  drawButtonNow(index);
}

// Leaves trackedButton as it is, so that the same button can go down again when the pointer
// returns.
void releaseButton() {
  if (app.trackedButton < 0) return;
  app.toolbarButtons[app.trackedButton].pressed = 0;
  drawButtonNow(app.trackedButton);
}

void selectContractCell(Seat seat, Strain strain) {
  DisplayValues& values = game().values;
  if (seat == values.selectedSeat && strain == values.selectedStrain) return;
  HDC dc = GetDC(app.mainWindow);
  HGDIOBJ previousFont = SelectObject(dc, app.draw.tableFont);
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetTextColor(dc, colorRef(TEXT_COLOUR));
  const Seat oldSeat = values.selectedSeat;
  const Strain oldStrain = values.selectedStrain;
  // drawContractCell is not told which cell is selected, so the new selection is stored before the
  // old and the new cell are drawn.
  values.selectedSeat = seat;
  values.selectedStrain = strain;
  // A selection with only a seat or only a strain has no cell to draw.
  if (oldSeat >= 0 && oldStrain >= 0) drawContractCell(dc, oldStrain, oldSeat);
  if (seat >= 0 && strain >= 0) drawContractCell(dc, strain, seat);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousFont);
  ReleaseDC(app.mainWindow, dc);
  refreshInfoPanel(app.mainWindow);  // it gives the selected cell's tricks
}

void selectNextCard() {
  const Game& g = game();
  if (g.play.toMove < 0 || cardsLeft(g.board, g.play.toMove) == 0) return;
  const int selected = g.values.selectedSlot;
  // From slot 11 the search tries 12, 0, 1 and so on, and slot 11 itself last. Slots with a
  // negative value are skipped.
  const int start = selected < 0 ? 0 : selected + 1;
  for (int i = 0; i < 13; ++i) {
    const int slot = (start + i) % 13;
    if (g.values.slotValues[slot] >= 0) return selectSlot(slot);
  }
}

void selectPreviousCard() {
  const Game& g = game();
  if (g.play.toMove < 0 || cardsLeft(g.board, g.play.toMove) == 0) return;
  const int selected = g.values.selectedSlot;
  // Adding 12 is one step back modulo 13 and keeps start - i from going negative: from slot 3 the
  // start is 15, and 15 % 13 is 2.
  const int start = selected < 0 ? 12 : selected + 12;
  for (int i = 0; i < 13; ++i) {
    const int slot = (start - i) % 13;
    if (g.values.slotValues[slot] >= 0) return selectSlot(slot);
  }
}

void handleClick(int x, int y) {
  Rect buttons[BUTTON_COUNT];
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    buttons[i] = fromWindowsRect(app.toolbarButtons[i].rect);
  }
  const TableHit hit = hitTestTable(app.geometry, game(), buttons, x, y);
  switch (hit.kind) {
    case TableHit::CARD:
      playWithRefresh(hit.card);
      break;
    case TableHit::CONTRACT:
      chooseWithRefresh(hit.strain, hit.seat);
      break;
    case TableHit::BUTTON:
      // A disabled button swallows the click and is not tracked.
      if (!app.toolbarButtons[hit.button].enabled) break;
      releaseButton();
      pressButton(hit.button);
      app.trackedButton = hit.button;
      // With the capture the window also gets the mouse messages from outside its area, so the
      // release is not missed.
      SetCapture(app.mainWindow);
      break;
    case TableHit::NOTHING:
      break;
  }
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Signed: while the mouse is captured the pointer may lie left of or above the client area.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE:
      return onCreate(window);
    case WM_DESTROY:
      onDestroy();
      return 0;
    case WM_PAINT:
      paintTable(window);
      return 0;
    case WM_SYSCOLORCHANGE:
      onSystemColourChange();
      return 0;
    case WM_THEMECHANGED:
      onThemeChange();
      return 0;
    case WM_KEYDOWN:
      onKeyDown(wParam);
      refreshButtonStates();
      return 0;
    case WM_COMMAND:
      // The high word tells a menu choice from an accelerator key, so only the low word is the
      // command.
      onCommand(LOWORD(wParam));
      refreshButtonStates();
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of this value itself, so they are masked off, and ID_ABOUT
      // must have them clear. Other system commands go on to DefWindowProcW, which moves, sizes
      // and closes the window.
      if ((wParam & 0xFFF0) != ID_ABOUT) break;
      runAboutDialog(window);
      return 0;
    case WM_MOUSEMOVE:
      onMouseMove(x, y);
      return 0;
    case WM_LBUTTONDOWN:
      handleClick(x, y);
      refreshButtonStates();
      return 0;
    case WM_LBUTTONUP:
      onLeftButtonUp();
      refreshButtonStates();
      return 0;
    case WM_CAPTURECHANGED:
      onCaptureChanged();
      return 0;
    case WM_ANALYSIS_DONE:
      onAnalysisDone();
      return 0;
    case WM_ANALYSIS_FAILED:
      onAnalysisFailed();
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tricklet
