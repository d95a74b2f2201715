/*
 * Paints the client area from the shared app state: its geometry, game and drawing objects.
 * paintTable serves a paint request: the buttons first, then, once there is a deal, labels, hands,
 * contract table or value circles, trick and panel, skipping what lies outside the update region.
 * refreshInfoPanel and selectSlot draw straight to the window instead. The table's drawing helpers
 * count on the caller for the font, the outline pen and the text colour, and for a background
 * colour that matches the fill under a text. Several leave the colours changed, so the order of
 * calls matters.
 */
#include "app/table_paint_win.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <string>

#include "app/table_colours.h"
#include "app/table_content.h"
#include "deal/notation.h"
#include "deal/par.h"
#include "play/board_position.h"
#include "play/play_operations.h"
#include "play/presentation.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

// During a paint the clip region is limited to the update region, so false means that drawing
// inside rect would show nothing and can be skipped.
bool meetsUpdate(HDC dc, const Rect& rect) {
  const RECT area = toWindowsRect(rect);
  return RectVisible(dc, &area) != FALSE;
}

// One colour in two forms: the brush fills a shape, the colour becomes the background of the text
// on it. Text is written opaque, so if the two differed, a box would show around each text.
struct ColourChoice {
  HBRUSH brush;
  COLORREF colour;
};

ColourChoice colourOf(CellColour colour) {
  // NEUTRAL, and a value without a case, keeps this brush.
  HBRUSH brush = app.draw.neutralBrush;
  switch (colour) {
    case CellColour::PENDING:
      brush = app.draw.pendingBrush;
      break;
    case CellColour::BEST:
      brush = app.draw.bestBrush;
      break;
    case CellColour::WORSE:
      brush = app.draw.worseBrush;
      break;
    case CellColour::NEUTRAL:
      break;
  }
  return {brush, colorRef(cellColour(colour))};
}

bool isRedSuit(Strain strain) { return strain == HEARTS || strain == DIAMONDS; }

// A monochrome bitmap copied in the current text colour on the current background colour.
void copyMonochrome(HDC dc, HBITMAP bitmap, int x, int y, int size, DWORD operation) {
  // GDI gives the 0 bits of a monochrome source the text colour and the 1 bits the background
  // colour, so one bitmap serves every tint. The earlier bitmap goes back because a bitmap can be
  // selected into only one device context at a time.
  HGDIOBJ previous = SelectObject(app.draw.scratchDc, bitmap);
  BitBlt(dc, x, y, size, size, app.draw.scratchDc, 0, 0, operation);
  SelectObject(app.draw.scratchDc, previous);
}

void drawSuitSymbol(HDC dc, Suit suit, int x, int y) {
  if (isRedSuit(suit)) SetTextColor(dc, colorRef(RED_SUIT_COLOUR));
  copyMonochrome(dc, app.draw.suitSymbols[suit], x, y, SYMBOL_SIZE, SRCCOPY);
  // Sets TEXT_COLOUR rather than the colour found on entry, so a caller that uses another text
  // colour must set it again after a red suit.
  if (isRedSuit(suit)) SetTextColor(dc, colorRef(TEXT_COLOUR));
}

void writeText(HDC dc, int x, int y, const wchar_t* text, int length) {
  ExtTextOutW(dc, x, y, 0, nullptr, text, length, nullptr);
}

SIZE textSize(HDC dc, const wchar_t* text, int length) {
  SIZE size{0, 0};
  GetTextExtentPoint32W(dc, text, length, &size);
  return size;
}

// Text cut off at the edge of area; returns the text's width.
int writeClipped(HDC dc, const Rect& area, Point origin, const wchar_t* text, int length) {
  const RECT clip = toWindowsRect(area);
  ExtTextOutW(dc, origin.x, origin.y, ETO_CLIPPED, &clip, text, length, nullptr);
  // Measured in full, even when the clip cut the text; paintInfoPanel places its value column by
  // this width.
  return textSize(dc, text, length).cx;
}

int writeStringAt(HDC dc, const Rect& area, Point origin, int stringId) {
  wchar_t text[64];
  const int length = LoadStringW(app.appInstance, stringId, text, 64);
  // A string that cannot be loaded counts as length 0: nothing is written and the returned width
  // is 0.
  return writeClipped(dc, area, origin, text, length > 0 ? length : 0);
}

void drawTriangle(HDC dc, const Triangle& triangle) {
  POINT corners[3];
  for (int i = 0; i < 3; ++i) corners[i] = {triangle.corners[i].x, triangle.corners[i].y};
  HGDIOBJ previous = SelectObject(dc, app.draw.markerBrush);
  // Polygon joins the last corner to the first and draws the outline in the pen now selected.
  Polygon(dc, corners, 3);
  SelectObject(dc, previous);
}

void paintHands(HDC dc) {
  const TableGeometry& geometry = app.geometry;
  const Game& game = app.game;
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    const Rect& hand = geometry.handRects[seat];
    if (!meetsUpdate(dc, hand)) continue;
    // Played cards leave no hole: the start depends on how many cards are still held, and x moves
    // on only for those. With 10 cards left the hand starts (13 - 10) * 15 / 2 = 22 pixels in.
    int x = handStartX(hand, cardsLeft(game.board, seat));
    for (int slot = 0; slot < 13; ++slot) {
      const CardIndex card = game.display.handLayout[seat * 13 + slot];
      if (!isCardHeld(game.board, card, seat)) continue;
      // Drawing from left to right lets each card cover the one before it except for its 15-pixel
      // strip.
      drawCard(dc, x, hand.top, card);
      x += CARD_SPACING;
    }
  }
}

void drawBadge(HDC dc, const Rect& area, HBRUSH fill, Colour background, Colour text,
               const wchar_t* letter) {
  RECT box = toWindowsRect(area);
  FillRect(dc, &box, fill);
  // The background must be the colour of the fill, or the letter would stand in a box of its own.
  // Both colours stay changed on return; paintSeatLabels sets them back after its loop.
  SetBkColor(dc, colorRef(background));
  SetTextColor(dc, colorRef(text));
  DrawTextW(dc, letter, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Each hand's seat letter (red when the seat is vulnerable), the dealer's mark and the
// player's name, above the hand, where no card or circle ever lies.
void paintSeatLabels(HDC dc) {
  const Game& game = app.game;
  const Seat dealer = gameDealer(game);
  wchar_t dealerMark[8];
  // Without the string the mark is empty, and the dealer's box is still drawn, but blank.
  if (LoadStringW(app.appInstance, IDS_DEALER_MARK, dealerMark, 8) <= 0) dealerMark[0] = 0;
  HGDIOBJ previousFont = SelectObject(dc, app.draw.badgeFont);
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    if (!meetsUpdate(dc, app.geometry.labelRects[seat])) continue;
    const SeatLabelLayout label = seatLabelLayout(app.geometry, seat, seat == dealer);
    const wchar_t letter[2] = {static_cast<wchar_t>(seatLetter(seat)), 0};
    // Needed on each pass, since writing a player's name leaves labelFont selected.
    SelectObject(dc, app.draw.badgeFont);
    drawBadge(dc, label.seatBadge, app.draw.badgeBrush, BADGE_COLOUR,
              isSeatVulnerable(game, seat) ? VULNERABLE_COLOUR : TEXT_COLOUR, letter);
    if (seat == dealer)
      drawBadge(dc, label.dealerBadge, app.draw.dealerBrush, DEALER_COLOUR, TEXT_COLOUR,
                dealerMark);
    const std::wstring name = wideFromWindows1252(game.facts.players[seat]);
    if (name.empty()) continue;
    SelectObject(dc, app.draw.labelFont);
    SetBkColor(dc, colorRef(FELT_COLOUR));
    SetTextColor(dc, colorRef(LABEL_TEXT_COLOUR));
    RECT area = toWindowsRect(label.name);
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &area,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  SelectObject(dc, previousFont);
  // The colours paintTable had set, for the painters that run after this one.
  SetBkColor(dc, colorRef(WHITE));
  SetTextColor(dc, colorRef(TEXT_COLOUR));
}

void drawContractRow(HDC dc, Seat seat) {
  const Game& game = app.game;
  const Seat recordedRow = recordedContractRow(game);
  for (Strain strain = 0; strain <= NOTRUMP; ++strain) drawContractCell(dc, strain, seat);
  if (seat != recordedRow) return;
  drawTriangle(dc, recordedContractMarker(app.geometry, recordedRow));
  // The recorded contract has its own look and is drawn without a selection ring, whatever cell is
  // selected.
  const ContractBoxLook look = recordedContractLook(game);
  const ColourChoice colour = colourOf(look.colour);
  SetBkColor(dc, colour.colour);
  drawContractBox(dc, recordedContractBox(app.geometry, recordedRow), look.level,
                  game.recorded.recordedStrain, colour.brush, look.ringRedSymbol, false);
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
  // While bestValue is negative, slotValues is not read and each circle is drawn for the value -1.
  const int value = game.values.bestValue < 0 ? -1 : game.values.slotValues[slot];
  drawValueCircle(dc, value, colour.brush, selected, place);
}

void drawRecordedPlayMarker(HDC dc, int slot) {
  const Point place = valueCirclePlace(app.geometry, app.game, slot);
  drawTriangle(dc, recordedPlayMarker(app.geometry.stripRects[app.game.play.toMove], place));
}

void paintValueCircles(HDC dc) {
  const Game& game = app.game;
  const Seat seat = game.play.toMove;
  // After the last trick, or with nobody to move, there are no circles. The test has to come
  // before seat is used as an index.
  if (game.play.trickNumber == game.board.cardsPerHand || seat < 0) return;
  if (!meetsUpdate(dc, app.geometry.stripRects[seat])) return;
  SetTextColor(dc, colorRef(TEXT_COLOUR));
  const CardIndex recordedCard = nextRecordedCard(game);
  for (int slot = 0; slot < 13; ++slot) {
    if (!slotHasCircle(game, slot)) continue;
    drawSlotCircle(dc, slot, slot == game.values.selectedSlot);
    // Testing NO_CARD first keeps a missing recorded card from matching a slot.
    if (recordedCard != NO_CARD && game.display.handLayout[seat * 13 + slot] == recordedCard)
      drawRecordedPlayMarker(dc, slot);
  }
}

void paintTrick(HDC dc) {
  const TrickOnTable trick = trickOnTable(app.game);
  if (trick.cardCount == 0 || !meetsUpdate(dc, app.geometry.trickRect)) return;
  // The cards are stored in the order played, so the seat moves on with the index. Where cards
  // overlap, the later one lies on top.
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
  // Swapping the two pens is what makes the button look sunk: dark edges at the left and top,
  // light ones at the right and bottom.
  HPEN first = button.pressed ? app.draw.shadowPen : app.draw.highlightPen;
  HPEN second = button.pressed ? app.draw.highlightPen : app.draw.shadowPen;
  HGDIOBJ previous = SelectObject(dc, first);
  // LineTo does not draw its end pixel, so the ends differ between the branches. In both, the
  // shadow pen gets the bottom-left and top-right corners: pressed, it draws first and the light
  // lines stay clear of them; raised, the light lines stop one pixel short.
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
  const Point origin = buttonImageOrigin(fromWindowsRect(button.rect), button.pressed != 0);
  const int x = origin.x;
  const int y = origin.y;
  SetBkColor(dc, colorRef(WHITE));
  SetTextColor(dc, colorRef(TEXT_COLOUR));
  HGDIOBJ previous = SelectObject(app.draw.scratchDc, button.mask);
  // The AND blackens the image's shape, where the mask has 0 bits, and the white of its 1 bits
  // keeps the face. The OR below then fills the shape. Both steps need TEXT_COLOUR to be black, or
  // the face around the image would change too.
  BitBlt(dc, x, y, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, app.draw.scratchDc, 0, 0, SRCAND);
  if (button.enabled) {
    SelectObject(app.draw.scratchDc, button.image);
  } else {
    // The image's shape in grey: the mask again, its drawn pixels in that colour.
    SetBkColor(dc, colorRef(TEXT_COLOUR));
    SetTextColor(dc, colorRef(DISABLED_IMAGE_COLOUR));
  }
  BitBlt(dc, x, y, BUTTON_IMAGE_SIZE, BUTTON_IMAGE_SIZE, app.draw.scratchDc, 0, 0, SRCPAINT);
  SelectObject(app.draw.scratchDc, previous);
}

void drawButtonCaption(HDC dc, const ToolbarButton& button, int themeState) {
  const wchar_t* caption = button.caption ? button.caption : L"";
  RECT area = toWindowsRect(buttonCaptionRect(fromWindowsRect(button.rect)));
  const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
  HGDIOBJ previousFont = SelectObject(dc, app.draw.buttonFont);
  // With a theme, themeState decides how the text looks. Without one, the shift for a pressed
  // button and the grey for a disabled one are made here; the shift of 1 pixel is the same as the
  // image's in buttonImageOrigin.
  if (app.draw.buttonTheme) {
    DrawThemeText(app.draw.buttonTheme, dc, 0, themeState, caption, -1, format, 0, &area);
  } else {
    if (button.pressed) OffsetRect(&area, 1, 1);
    SetTextColor(dc, GetSysColor(button.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    DrawTextW(dc, caption, -1, &area, format);
  }
  SelectObject(dc, previousFont);
}

}  // namespace

void drawCard(HDC dc, int x, int y, CardIndex card) {
  const Rect face = cardFaceRect(app.geometry, x, y);
  const int h = app.geometry.cardHeight;
  // The faces lie in one column in cardFacesDc, each cardHeight tall: with a height of 96, card 2
  // starts at row 192.
  BitBlt(dc, face.left, face.top, face.right - face.left, h, app.draw.cardFacesDc, 0, card * h,
         SRCCOPY);
  // The border leaves the four corner pixels untouched, which rounds the corners.
  MoveToEx(dc, face.left, y, nullptr);
  // The lines are drawn in the caller's pen and end one pixel before the point given, so
  // face.right itself is not reached here. With its border the card takes w + 2 by h + 2 pixels.
  LineTo(dc, face.right, y);
  MoveToEx(dc, face.left, face.bottom, nullptr);
  LineTo(dc, face.right, face.bottom);
  MoveToEx(dc, x, face.top, nullptr);
  LineTo(dc, x, face.bottom);
  MoveToEx(dc, face.right, face.top, nullptr);
  LineTo(dc, face.right, face.bottom);
}

// Fills the shape that drawShape(dc, rect) outlines; a selected one gets a ring of the selection
// colour, the fill one pixel inside it.
template <typename DrawShape>
void fillSelectable(HDC dc, const Rect& shape, HBRUSH fill, bool selected, DrawShape drawShape) {
  // Receives the caller's brush in both branches. The result of selecting fill after the selection
  // brush is dropped on purpose, since it is not the one to put back.
  HGDIOBJ previousBrush;
  if (selected) {
    HGDIOBJ previousPen = SelectObject(dc, app.draw.selectionPen);
    previousBrush = SelectObject(dc, app.draw.selectionBrush);
    drawShape(dc, shape);
    SelectObject(dc, previousPen);
    SelectObject(dc, fill);
    // The caller's pen is back by now, so the inner shape has the normal outline. A selected value
    // circle of 25 pixels holds one of 23 inside its ring.
    drawShape(dc, Rect{shape.left + 1, shape.top + 1, shape.right - 1, shape.bottom - 1});
  } else {
    previousBrush = SelectObject(dc, fill);
    drawShape(dc, shape);
  }
  SelectObject(dc, previousBrush);
}

// The caller sets the background colour to that of fill beforehand; the text is measured in the
// font selected at the time and written over the filled circle.
void drawValueCircle(HDC dc, int value, HBRUSH fill, bool selected, Point place) {
  const Rect circle{place.x, place.y, place.x + CIRCLE_SIZE, place.y + CIRCLE_SIZE};
  fillSelectable(dc, circle, fill, selected, [](HDC target, const Rect& r) {
    Ellipse(target, r.left, r.top, r.right, r.bottom);
  });
  wchar_t text[4];
  const int length = formatValue(value, text);
  const SIZE size = textSize(dc, text, length);
  const Point origin = circleTextOrigin(place, size.cx, size.cy);
  writeText(dc, origin.x, origin.y, text, length);
}

void drawContractBox(HDC dc, const Rect& box, int level, Strain strain, HBRUSH fill,
                     bool ringRedSymbol, bool selected) {
  fillSelectable(dc, box, fill, selected, [](HDC target, const Rect& r) {
    RoundRect(target, r.left, r.top, r.right, r.bottom, CELL_CORNER, CELL_CORNER);
  });

  wchar_t text[4] = {};
  int length = 0;
  // Level 0 adds no digit, so the box shows only the notrump label or the suit symbol.
  if (level != 0) length = formatValue(level, text);
  if (strain == NOTRUMP) {
    text[length] = app.draw.notrumpLabel[0];
    text[length + 1] = app.draw.notrumpLabel[1];
    length += 2;
    // A font wider than the table's own would make "4NT" touch the border: a smaller one.
    SIZE size = textSize(dc, text, length);
    HGDIOBJ previousFont = nullptr;
    if (size.cx > CELL_TEXT_ROOM) {
      previousFont = SelectObject(dc, app.draw.badgeFont);
      // Measured again because the origin below must centre the text in the smaller font.
      size = textSize(dc, text, length);
    }
    const Point origin = notrumpTextOrigin(box, size.cx, size.cy);
    writeText(dc, origin.x, origin.y, text, length);
    if (previousFont) SelectObject(dc, previousFont);
    return;
  }
  // Without a level the symbol's height stands in for the text's: the symbol is placed 9 pixels in
  // and (25 - 12) / 2 = 6 down.
  SIZE size{0, SYMBOL_SIZE};
  if (length > 0) size = textSize(dc, text, length);
  const Point origin = suitTextOrigin(box, size.cx, size.cy);
  if (length > 0) writeText(dc, origin.x, origin.y, text, length);
  const int symbolX = origin.x + size.cx;
  const int symbolY = origin.y;
  drawSuitSymbol(dc, strain, symbolX, symbolY);
  if (ringRedSymbol && isRedSuit(strain)) {
    // The 1 bits of the outline take this white, and the OR turns those pixels white. The ring is
    // 14 pixels wide around a symbol of 12, hence the start one pixel up and left. The background
    // stays white afterwards.
    SetBkColor(dc, colorRef(WHITE));
    copyMonochrome(dc, app.draw.suitOutlines[strain == HEARTS ? 0 : 1], symbolX - 1, symbolY - 1,
                   RING_SIZE, SRCPAINT);
  }
}

void drawContractCell(HDC dc, Strain strain, Seat seat) {
  const Game& game = app.game;
  const ContractBoxLook look = contractCellLook(game, strain, seat);
  const ColourChoice colour = colourOf(look.colour);
  const bool selected = seat == game.values.selectedSeat && strain == game.values.selectedStrain;
  // Set again for each cell, because the one before may have had another colour or left white
  // behind from its ring.
  SetBkColor(dc, colour.colour);
  drawContractBox(dc, contractCellRect(app.geometry, seat, strain, recordedContractRow(game)),
                  look.level, strain, colour.brush, look.ringRedSymbol, selected);
}

namespace {

// Widens character by character, which is right for ASCII only. Player names go through
// wideFromWindows1252 instead.
std::wstring widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring loadFormat(int id) {
  wchar_t text[64];
  const int length = LoadStringW(app.appInstance, id, text, 64);
  // A format that cannot be loaded becomes an empty string, and wsprintfW then writes no text.
  return std::wstring(text, length > 0 ? length : 0);
}

// Indexed by Seat, so the order must stay West, North, East, South.
const wchar_t SEAT_TEXTS[4][2] = {L"W", L"N", L"E", L"S"};

// While the table is shown: the par of a game that gives its dealer and vulnerability, and
// the tricks of the selected cell, so that a cell without a level still says what it takes.
void paintTableLines(HDC dc, const Rect& area) {
  const Game& game = app.game;
  wchar_t text[128];
  ParResult par;
  if (gamePar(game, par)) {
    const std::wstring score = widen(optimumScoreText(par));
    const std::wstring contracts = widen(parContractText(par));
    const int length =
        wsprintfW(text, loadFormat(IDS_PAR).c_str(), score.c_str(), contracts.c_str());
    writeClipped(dc, area, infoLineOrigin(app.geometry, 1), text, length);
  }
  const Seat seat = game.values.selectedSeat;
  const Strain strain = game.values.selectedStrain;
  // Without a selected cell there is no line, and a negative seat or strain must not reach the
  // contractLevels index below.
  if (seat < 0 || strain < 0) return;
  const int tricks = declarerTricks(game, strain, seat);
  if (tricks < 0) return;
  // A negative stored level is passed on as 0, for a cell that has tricks to show but no level.
  const int level = std::max(0, game.values.contractLevels[strain][seat]);
  const std::wstring contract = widen(contractName(level, strain, 0));
  // One trick has a wording of its own, whose format takes no number; the other format takes the
  // count as its third argument.
  const int length = tricks == 1 ? wsprintfW(text, loadFormat(IDS_CELL_ONE_TRICK).c_str(),
                                             contract.c_str(), SEAT_TEXTS[seat])
                                 : wsprintfW(text, loadFormat(IDS_CELL_TRICKS).c_str(),
                                             contract.c_str(), SEAT_TEXTS[seat], tricks);
  writeClipped(dc, area, infoLineOrigin(app.geometry, 2), text, length);
}

int writeSideTotals(HDC dc, const Rect& area, Point origin, const TrickTotals* totals) {
  wchar_t text[64];
  // Null totals mean that the result is not known yet. The pending text goes through "%s" so that
  // a percent sign in it would not be read as a format.
  const int length = totals ? wsprintfW(text, loadFormat(IDS_SIDE_TOTALS).c_str(),
                                        totals->northSouth, totals->eastWest)
                            : wsprintfW(text, L"%s", loadFormat(IDS_SIDE_TOTALS_PENDING).c_str());
  return writeClipped(dc, area, origin, text, length);
}

}  // namespace

void paintInfoPanel(HDC dc) {
  const Game& game = app.game;
  const Rect& panel = app.geometry.infoRect;
  HGDIOBJ previousBrush = SelectObject(dc, app.draw.panelBrush);
  // Draws the border in the caller's pen and fills the whole panel, which wipes the old texts.
  // That is why the panel can be repainted without erasing its background first.
  Rectangle(dc, panel.left, panel.top, panel.right, panel.bottom);
  SelectObject(dc, previousBrush);
  SetBkColor(dc, colorRef(PANEL_COLOUR));
  const Rect area = infoTextArea(app.geometry);
  // A negative playIndex means that no contract is being played: the prompt and the table's lines
  // take the place of the play information.
  if (game.play.playIndex < 0) {
    writeStringAt(dc, area, infoLineOrigin(app.geometry, 0), IDS_CHOOSE_CONTRACT);
    paintTableLines(dc, area);
    return;
  }
  ContractShown contract{};
  if (contractInPlay(game, contract)) {
    wchar_t text[64];
    const std::wstring name =
        widen(contractName(contract.level, contract.strain, contract.doubling));
    const int length = wsprintfW(text, loadFormat(IDS_CONTRACT_BY).c_str(), name.c_str(),
                                 SEAT_TEXTS[contract.declarer]);
    writeClipped(dc, area, infoLineOrigin(app.geometry, 0), text, length);
  }
  // The values stand right of the widest label, however wide the font makes it.
  const int labels[3] = {IDS_TRUMPS, IDS_TRICKS_WON, IDS_OPTIMAL_RESULT};
  int widest = 0;
  for (int line = 0; line < 3; ++line) {
    // The labels are written before any value because their widths decide where the values start.
    // With widths of 60, 85 and 70 the values begin 4 + 85 + 8 = 97 pixels from the panel's left
    // edge.
    const int width = writeStringAt(dc, area, infoLineOrigin(app.geometry, line + 1), labels[line]);
    if (width > widest) widest = width;
  }
  const int valueLeft = infoValueLeft(app.geometry, widest);
  const auto valueAt = [&](int line) {
    return Point{valueLeft, infoLineOrigin(app.geometry, line).y};
  };
  if (game.play.strain == NOTRUMP)
    writeClipped(dc, area, valueAt(1), app.draw.notrumpLabel, 2);
  else
    drawSuitSymbol(dc, game.play.strain, valueAt(1).x, valueAt(1).y);
  const TrickTotals won = tricksWon(game);
  writeSideTotals(dc, area, valueAt(2), &won);
  TrickTotals optimal{};
  // When optimalResult returns false, the null pointer makes writeSideTotals show the pending
  // text.
  writeSideTotals(dc, area, valueAt(3), optimalResult(game, optimal) ? &optimal : nullptr);
}

void refreshInfoPanel(HWND window) {
  // Comes first, so that the panel is drawn from the values as they stand now.
  computeDisplayValues(app.game);
  HDC dc = GetDC(window);
  // Outside paintTable nothing has prepared the context, so the font, text colour and border pen
  // that paintInfoPanel counts on are set here.
  HGDIOBJ previousFont = SelectObject(dc, app.draw.tableFont);
  SetTextColor(dc, colorRef(TEXT_COLOUR));
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  paintInfoPanel(dc);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousFont);
  ReleaseDC(window, dc);
  const RECT panel = toWindowsRect(app.geometry.infoRect);
  // Takes the panel out of the update region: it has just been drawn, and a waiting paint need not
  // draw it again.
  ValidateRect(window, &panel);
}

void drawButton(HDC dc, const ToolbarButton& button) {
  // The felt goes down first because a themed face may leave parts of the rectangle uncovered,
  // such as its corners.
  FillRect(dc, &button.rect, app.draw.feltBrush);
  // A button that cannot act keeps its raised face, with a grey image and caption.
  const int state = button.pressed ? TS_PRESSED : TS_HOT;
  if (app.draw.buttonTheme)
    DrawThemeBackground(app.draw.buttonTheme, dc, TP_BUTTON, state, &button.rect, nullptr);
  else
    drawClassicButton(dc, button);
  drawButtonImage(dc, button);
  drawButtonCaption(dc, button, button.enabled ? state : TS_DISABLED);
}

void paintTable(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  for (const ToolbarButton& button : app.toolbarButtons) {
    if (RectVisible(dc, &button.rect)) drawButton(dc, button);
  }
  // Zero cards per hand means that nothing has been dealt; only the buttons are painted then.
  if (app.game.board.cardsPerHand != 0) {
    // Set after the buttons, whose images and captions change the text and background colours.
    SelectObject(dc, app.draw.tableFont);
    SetBkColor(dc, colorRef(WHITE));
    SetTextColor(dc, colorRef(TEXT_COLOUR));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    paintSeatLabels(dc);
    paintHands(dc);
    // The contract table and the value circles use the same strips, so one or the other is drawn:
    // the table until a contract is in play, the circles from then on.
    if (app.game.play.playIndex < 0)
      paintContractTable(dc);
    else
      paintValueCircles(dc);
    paintTrick(dc);
    if (meetsUpdate(dc, app.geometry.infoRect)) paintInfoPanel(dc);
  }
  EndPaint(window, &paint);
}

// A negative slot stands for no selection. Only the two circles concerned are redrawn, without a
// paint request, and a slot that is already selected costs nothing.
void selectSlot(int slot) {
  DisplayValues& values = app.game.values;
  if (slot == values.selectedSlot) return;
  HDC dc = GetDC(app.mainWindow);
  HGDIOBJ previousFont = SelectObject(dc, app.draw.tableFont);
  HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetTextColor(dc, colorRef(TEXT_COLOUR));
  // The plain circle has the same outer size as the selected one, so it covers the old ring.
  if (values.selectedSlot >= 0) drawSlotCircle(dc, values.selectedSlot, false);
  if (slot >= 0) drawSlotCircle(dc, slot, true);
  SelectObject(dc, previousPen);
  SelectObject(dc, previousFont);
  ReleaseDC(app.mainWindow, dc);
  // Stored so that the next full paint, which reads this field, draws the ring on the same circle.
  values.selectedSlot = slot;
}

void invalidateArea(const Rect& area, bool erase) {
  const RECT rect = toWindowsRect(area);
  // Only marks the area; the drawing waits for the next paint request, and erase asks for the
  // background to be cleared before it.
  InvalidateRect(app.mainWindow, &rect, erase);
}

void invalidateTable() {
  const TableGeometry& geometry = app.geometry;
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    // These areas need erasing, since their painters draw only the cards, labels and circles
    // present and would leave removed ones on the felt.
    invalidateArea(geometry.handRects[seat], true);
    invalidateArea(geometry.stripRects[seat], true);
    invalidateArea(geometry.labelRects[seat], true);
  }
  invalidateArea(geometry.trickRect, true);
  // No erase here: paintInfoPanel fills its whole rectangle, and clearing it first would only add
  // flicker.
  invalidateArea(geometry.infoRect, false);
}

}  // namespace tricklet
