#include "app/table_paint_win.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "app/table_content.h"
#include "play/board_position.h"
#include "play/play_operations.h"
#include "play/presentation.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF PANEL_COLOUR = RGB(192, 192, 192);
constexpr int SYMBOL_SIZE = 12;
constexpr int RING_SIZE = 14;

bool meetsUpdate(HDC dc, const Rect& rect) {
  const RECT area = toWindowsRect(rect);
  return RectVisible(dc, &area) != FALSE;
}

struct ColourChoice {
  HBRUSH brush;
  COLORREF colour;
};

ColourChoice colourOf(CellColour colour) {
  switch (colour) {
    case CellColour::PENDING:
      return {app.draw.pendingBrush, RGB(255, 255, 32)};
    case CellColour::BEST:
      return {app.draw.bestBrush, RGB(0, 255, 0)};
    case CellColour::WORSE:
      return {app.draw.worseBrush, RGB(255, 32, 32)};
    case CellColour::NEUTRAL:
      break;
  }
  return {app.draw.neutralBrush, RGB(192, 192, 192)};
}

bool isRedSuit(Strain strain) { return strain == HEARTS || strain == DIAMONDS; }

// A monochrome bitmap copied in the current text colour on the current background colour.
void copyMonochrome(HDC dc, HBITMAP bitmap, int x, int y, int size, DWORD operation) {
  HGDIOBJ previous = SelectObject(app.draw.scratchDc, bitmap);
  BitBlt(dc, x, y, size, size, app.draw.scratchDc, 0, 0, operation);
  SelectObject(app.draw.scratchDc, previous);
}

void drawSuitSymbol(HDC dc, Suit suit, int x, int y) {
  if (isRedSuit(suit)) SetTextColor(dc, RED);
  copyMonochrome(dc, app.draw.suitSymbols[suit], x, y, SYMBOL_SIZE, SRCCOPY);
  if (isRedSuit(suit)) SetTextColor(dc, BLACK);
}

void writeText(HDC dc, int x, int y, const wchar_t* text, int length) {
  ExtTextOutW(dc, x, y, 0, nullptr, text, length, nullptr);
}

SIZE textSize(HDC dc, const wchar_t* text, int length) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text, length, &size);
  return size;
}

void writeString(HDC dc, int x, int y, int stringId) {
  wchar_t text[64];
  const int length = LoadStringW(app.appInstance, stringId, text, 64);
  writeText(dc, x, y, text, length);
}

void drawTriangle(HDC dc, POINT a, POINT b, POINT c) {
  const POINT corners[3] = {a, b, c};
  HGDIOBJ previous = SelectObject(dc, app.draw.markerBrush);
  Polygon(dc, corners, 3);
  SelectObject(dc, previous);
}

void paintHands(HDC dc) {
  const TableGeometry& geometry = app.geometry;
  const Game& game = app.game;
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    const Rect& hand = geometry.handRects[seat];
    if (!meetsUpdate(dc, hand)) continue;
    int x = handStartX(hand, cardsLeft(game.board, seat));
    for (int slot = 0; slot < 13; ++slot) {
      const CardIndex card = game.display.handLayout[seat * 13 + slot];
      if (!isCardHeld(game.board, card, seat)) continue;
      drawCard(dc, x, hand.top, card);
      x += CARD_SPACING;
    }
  }
}

void drawContractRow(HDC dc, Seat seat) {
  const Game& game = app.game;
  const int top = app.geometry.stripRects[seat].top;
  const int left = contractRowLeft(app.geometry, seat, game.recorded.recordedDeclarer);
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    drawContractCell(dc, strain, seat, left + CELL_PITCH * strain, top);
  if (seat != game.recorded.recordedDeclarer) return;
  drawTriangle(dc, {left + 175, top + 7}, {left + 186, top + 12}, {left + 175, top + 18});
  const ContractBoxLook look = recordedContractLook(game);
  const ColourChoice colour = colourOf(look.colour);
  SetBkColor(dc, colour.colour);
  drawContractBox(dc, left + RECORDED_BOX_OFFSET, top, look.level, game.recorded.recordedStrain,
                  colour.brush, look.ringRedSymbol, false);
}

void paintContractTable(HDC dc) {
  for (Seat seat = WEST; seat <= SOUTH; ++seat)
    if (meetsUpdate(dc, app.geometry.stripRects[seat])) drawContractRow(dc, seat);
}

void drawSlotCircle(HDC dc, int slot, bool selected) {
  const Game& game = app.game;
  const Point place = valueCirclePlace(app.geometry, game, slot);
  const ColourChoice colour = colourOf(valueCircleColour(game, slot));
  SetBkColor(dc, colour.colour);
  const int value = game.values.bestValue < 0 ? -1 : game.values.slotValues[slot];
  drawValueCircle(dc, value, colour.brush, selected, place.x, place.y);
}

void drawRecordedPlayMarker(HDC dc, int slot) {
  const Point place = valueCirclePlace(app.geometry, app.game, slot);
  const int top = app.geometry.stripRects[app.game.play.toMove].top;
  const int left = place.x;
  if (place.y == top)
    drawTriangle(dc, {left + 7, top + 44}, {left + 12, top + 33}, {left + 18, top + 44});
  else
    drawTriangle(dc, {left + 7, top}, {left + 18, top}, {left + 12, top + 11});
}

void paintValueCircles(HDC dc) {
  const Game& game = app.game;
  const Seat seat = game.play.toMove;
  if (game.play.trickNumber == game.board.cardsPerHand || seat < 0) return;
  if (!meetsUpdate(dc, app.geometry.stripRects[seat])) return;
  SetTextColor(dc, BLACK);
  const CardIndex recordedCard = nextRecordedCard(game);
  for (int slot = 0; slot < 13; ++slot) {
    if (!slotHasCircle(game, slot)) continue;
    drawSlotCircle(dc, slot, slot == game.values.selectedSlot);
    if (recordedCard != NO_CARD && game.display.handLayout[seat * 13 + slot] == recordedCard)
      drawRecordedPlayMarker(dc, slot);
  }
}

void paintTrick(HDC dc) {
  const TrickOnTable trick = trickOnTable(app.game);
  if (trick.cardCount == 0 || !meetsUpdate(dc, app.geometry.trickRect)) return;
  Seat seat = trick.leader;
  for (int i = 0; i < trick.cardCount; ++i, seat = nextSeat(seat)) {
    const Point place = app.geometry.trickCardPos[seat];
    drawCard(dc, place.x, place.y, trick.cards[i]);
  }
}

// The themeless look: a button face with one-pixel light and dark edges.
void drawClassicButton(HDC dc, const ToolbarButton& button) {
  const RECT& r = button.rect;
  RECT face = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  HPEN first = button.pressed ? app.draw.shadowPen : app.draw.highlightPen;
  HPEN second = button.pressed ? app.draw.highlightPen : app.draw.shadowPen;
  HGDIOBJ previous = SelectObject(dc, first);
  if (button.pressed) {
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.left, r.bottom);
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.right, r.top);
    SelectObject(dc, second);
    MoveToEx(dc, r.right - 1, r.top + 1, nullptr);
    LineTo(dc, r.right - 1, r.bottom - 1);
    LineTo(dc, r.left, r.bottom - 1);
  } else {
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.left, r.bottom - 1);
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.right - 1, r.top);
    SelectObject(dc, second);
    MoveToEx(dc, r.right - 1, r.top, nullptr);
    LineTo(dc, r.right - 1, r.bottom);
    MoveToEx(dc, r.left, r.bottom - 1, nullptr);
    LineTo(dc, r.right - 1, r.bottom - 1);
  }
  SelectObject(dc, previous);
}

void drawButtonImage(HDC dc, const ToolbarButton& button) {
  if (!button.image) return;
  const int shift = button.pressed ? 7 : 6;
  const int x = button.rect.left + shift;
  const int y = button.rect.top + shift;
  SetBkColor(dc, WHITE);
  SetTextColor(dc, BLACK);
  HGDIOBJ previous = SelectObject(app.draw.scratchDc, button.mask);
  BitBlt(dc, x, y, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, app.draw.scratchDc, 0, 0, SRCAND);
  SelectObject(app.draw.scratchDc, button.image);
  BitBlt(dc, x, y, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, app.draw.scratchDc, 0, 0, SRCPAINT);
  SelectObject(app.draw.scratchDc, previous);
}

void drawButtonCaption(HDC dc, const ToolbarButton& button, int themeState) {
  const wchar_t* caption = button.caption ? button.caption : L"";
  RECT area = {button.rect.left + 32, button.rect.top, button.rect.right - 6, button.rect.bottom};
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  HGDIOBJ previousFont = SelectObject(dc, app.draw.buttonFont);
  if (app.draw.buttonTheme) {
    DrawThemeText(app.draw.buttonTheme, dc, 0, themeState, caption, -1, format, 0, &area);
  } else {
    if (button.pressed) OffsetRect(&area, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    DrawTextW(dc, caption, -1, &area, format);
  }
  SelectObject(dc, previousFont);
}

}  // namespace

void drawCard(HDC dc, int x, int y, CardIndex card) {
  const int w = app.geometry.cardWidth;
  const int h = app.geometry.cardHeight;
  BitBlt(dc, x + 1, y + 1, w, h, app.draw.cardFacesDc, 0, card * h, SRCCOPY);
  MoveToEx(dc, x + 1, y, nullptr);
  LineTo(dc, x + w + 1, y);
  MoveToEx(dc, x + 1, y + h + 1, nullptr);
  LineTo(dc, x + w + 1, y + h + 1);
  MoveToEx(dc, x, y + 1, nullptr);
  LineTo(dc, x, y + h + 1);
  MoveToEx(dc, x + w + 1, y + 1, nullptr);
  LineTo(dc, x + w + 1, y + h + 1);
}

void drawValueCircle(HDC dc, int value, HBRUSH fill, bool selected, int left, int top) {
  HGDIOBJ previousBrush;
  if (selected) {
    HGDIOBJ previousPen = SelectObject(dc, app.draw.selectionPen);
    previousBrush = SelectObject(dc, app.draw.selectionBrush);
    Ellipse(dc, left, top, left + CIRCLE_SIZE, top + CIRCLE_SIZE);
    SelectObject(dc, previousPen);
    SelectObject(dc, fill);
    Ellipse(dc, left + 1, top + 1, left + CIRCLE_SIZE - 1, top + CIRCLE_SIZE - 1);
  } else {
    previousBrush = SelectObject(dc, fill);
    Ellipse(dc, left, top, left + CIRCLE_SIZE, top + CIRCLE_SIZE);
  }
  SelectObject(dc, previousBrush);
  wchar_t text[4];
  const int length = formatValue(value, text);
  const SIZE size = textSize(dc, text, length);
  writeText(dc, left + (26 - size.cx) / 2, top + (25 - size.cy) / 2, text, length);
}

void drawContractBox(HDC dc, int left, int top, int level, Strain strain, HBRUSH fill,
                     bool ringRedSymbol, bool selected) {
  HGDIOBJ previousBrush;
  if (selected) {
    HGDIOBJ previousPen = SelectObject(dc, app.draw.selectionPen);
    previousBrush = SelectObject(dc, app.draw.selectionBrush);
    RoundRect(dc, left, top, left + CELL_WIDTH, top + CELL_HEIGHT, 6, 6);
    SelectObject(dc, previousPen);
    SelectObject(dc, fill);
    RoundRect(dc, left + 1, top + 1, left + CELL_WIDTH - 1, top + CELL_HEIGHT - 1, 6, 6);
  } else {
    previousBrush = SelectObject(dc, fill);
    RoundRect(dc, left, top, left + CELL_WIDTH, top + CELL_HEIGHT, 6, 6);
  }
  SelectObject(dc, previousBrush);

  wchar_t text[4] = {};
  int length = 0;
  if (level != 0) length = formatValue(level, text);
  if (strain == NOTRUMP) {
    text[length] = app.draw.notrumpLabel[0];
    text[length + 1] = app.draw.notrumpLabel[1];
    length += 2;
    const SIZE size = textSize(dc, text, length);
    writeText(dc, left + (31 - size.cx) / 2, top + (25 - size.cy) / 2, text, length);
    return;
  }
  SIZE size{0, SYMBOL_SIZE};
  if (length > 0) {
    size = textSize(dc, text, length);
    writeText(dc, left + (18 - size.cx) / 2, top + (25 - size.cy) / 2, text, length);
  }
  const int symbolX = left + (18 - size.cx) / 2 + size.cx;
  const int symbolY = top + (25 - size.cy) / 2;
  drawSuitSymbol(dc, strain, symbolX, symbolY);
  if (ringRedSymbol && isRedSuit(strain)) {
    SetBkColor(dc, WHITE);
    copyMonochrome(dc, app.draw.suitOutlines[strain == HEARTS ? 0 : 1], symbolX - 1, symbolY - 1,
                   RING_SIZE, SRCPAINT);
  }
}

void drawContractCell(HDC dc, Strain strain, Seat seat, int left, int top) {
  const Game& game = app.game;
  const ContractBoxLook look = contractCellLook(game, strain, seat);
  const ColourChoice colour = colourOf(look.colour);
  const bool selected = seat == game.values.selectedSeat && strain == game.values.selectedStrain;
  SetBkColor(dc, colour.colour);
  drawContractBox(dc, left, top, look.level, strain, colour.brush, look.ringRedSymbol, selected);
}

void paintInfoPanel(HDC dc) {
  const Game& game = app.game;
  const Rect& panel = app.geometry.infoRect;
  HGDIOBJ previousBrush = SelectObject(dc, app.draw.panelBrush);
  Rectangle(dc, panel.left, panel.top, panel.right, panel.bottom);
  SelectObject(dc, previousBrush);
  SetBkColor(dc, PANEL_COLOUR);
  const int x = panel.left;
  const int y = panel.top;
  if (game.play.playIndex < 0) {
    writeString(dc, x + 4, y + 4, IDS_CHOOSE_CONTRACT);
    return;
  }
  writeString(dc, x + 4, y + 4, IDS_TRUMPS);
  writeString(dc, x + 4, y + 20, IDS_TRICKS_WON);
  writeString(dc, x + 4, y + 36, IDS_OPTIMAL_RESULT);
  if (game.play.strain == NOTRUMP)
    writeText(dc, x + 104, y + 4, app.draw.notrumpLabel, 2);
  else
    drawSuitSymbol(dc, game.play.strain, x + 104, y + 4);
  wchar_t text[32];
  const TrickTotals won = tricksWon(game);
  writeText(dc, x + 104, y + 20, text, wsprintfW(text, L"%d / %d", won.northSouth, won.eastWest));
  TrickTotals optimal{};
  if (optimalResult(game, optimal))
    writeText(dc, x + 104, y + 36, text,
              wsprintfW(text, L"%d / %d", optimal.northSouth, optimal.eastWest));
  else
    writeText(dc, x + 104, y + 36, L"? / ?", 5);
}

void refreshInfoPanel(HWND window) {
  computeDisplayValues(app.game);
  HDC dc = GetDC(window);
  HGDIOBJ previousFont = SelectObject(dc, app.draw.tableFont);
  SetTextColor(dc, BLACK);
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  paintInfoPanel(dc);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousFont);
  ReleaseDC(window, dc);
  const RECT panel = toWindowsRect(app.geometry.infoRect);
  ValidateRect(window, &panel);
}

void drawButton(HDC dc, const ToolbarButton& button) {
  FillRect(dc, &button.rect, app.draw.feltBrush);
  const int state = button.pressed ? TS_PRESSED : TS_HOT;
  if (app.draw.buttonTheme)
    DrawThemeBackground(app.draw.buttonTheme, dc, TP_BUTTON, state, &button.rect, nullptr);
  else
    drawClassicButton(dc, button);
  drawButtonImage(dc, button);
  drawButtonCaption(dc, button, state);
}

void paintTable(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  for (const ToolbarButton& button : app.toolbarButtons) {
    if (RectVisible(dc, &button.rect)) drawButton(dc, button);
  }
  if (app.game.board.cardsPerHand != 0) {
    SelectObject(dc, app.draw.tableFont);
    SetBkColor(dc, WHITE);
    SetTextColor(dc, BLACK);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    paintHands(dc);
    if (app.game.play.playIndex < 0)
      paintContractTable(dc);
    else
      paintValueCircles(dc);
    paintTrick(dc);
    if (meetsUpdate(dc, app.geometry.infoRect)) paintInfoPanel(dc);
  }
  EndPaint(window, &paint);
}

void selectSlot(int slot) {
  DisplayValues& values = app.game.values;
  if (slot == values.selectedSlot) return;
  HDC dc = GetDC(app.mainWindow);
  HGDIOBJ previousFont = SelectObject(dc, app.draw.tableFont);
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetTextColor(dc, BLACK);
  if (values.selectedSlot >= 0) drawSlotCircle(dc, values.selectedSlot, false);
  if (slot >= 0) drawSlotCircle(dc, slot, true);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousFont);
  ReleaseDC(app.mainWindow, dc);
  values.selectedSlot = slot;
}

void invalidateArea(const Rect& area, bool erase) {
  const RECT rect = toWindowsRect(area);
  InvalidateRect(app.mainWindow, &rect, erase);
}

void invalidateTable() {
  const TableGeometry& geometry = app.geometry;
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    invalidateArea(geometry.handRects[seat], true);
    invalidateArea(geometry.stripRects[seat], true);
  }
  invalidateArea(geometry.trickRect, true);
  invalidateArea(geometry.infoRect, false);
}

}  // namespace tricklet
