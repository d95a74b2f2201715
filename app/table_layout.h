// The geometry of the main window's client area, all derived from the size of the card
// faces: the hands, the value strips under them, the trick area, the information panel and
// the six command buttons. Plain values and functions, so that painting and hit-testing
// share them and the native tests can check them without a window.
#pragma once

#include "deal/cards.h"

namespace tricklet {

// Client pixels; right and bottom are exclusive.
struct Rect {
  int left, top, right, bottom;
};

struct Point {
  int x, y;
};

constexpr bool containsPoint(const Rect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

constexpr int CARD_SPACING = 15;     // visible strip of a card covered by the next one
constexpr int CIRCLE_SIZE = 25;      // value circle, width and height
constexpr int CIRCLE_ROW_STEP = 20;  // the lower zig-zag row of circles lies this far down
constexpr int CELL_WIDTH = 30;       // contract-table box
constexpr int CELL_HEIGHT = 25;
constexpr int CELL_PITCH = 35;            // five boxes, 5 pixels apart
constexpr int RECORDED_BOX_OFFSET = 186;  // from the row's left edge, after the marker
constexpr int BUTTON_COUNT = 6;
constexpr int BUTTON_IMAGE_SIZE = 20;

struct TableGeometry {
  int cardWidth;
  int cardHeight;
  int clientWidth;
  int clientHeight;
  Rect handRects[4];   // by Seat
  Rect stripRects[4];  // by Seat
  Rect trickRect;
  Rect infoRect;
  Point trickCardPos[4];  // top-left corner of each seat's card in the trick
};

// Sets the hand and strip rectangles of a seat from the hand's top-left corner.
void placeSeat(TableGeometry& geometry, Seat seat, int x, int y);

TableGeometry computeTableGeometry(int cardWidth, int cardHeight);

// Where the first of a hand's n held cards (or its first value circle) is drawn: the hand
// is centred in a rectangle made for 13 cards.
constexpr int handStartX(const Rect& area, int cardsLeft) {
  return area.left + ((13 - cardsLeft) * CARD_SPACING) / 2;
}

// Left edge of a seat's row of contract cells; the recorded declarer's row is wider by the
// marker and the recorded contract, and stays centred.
int contractRowLeft(const TableGeometry& geometry, Seat seat, Seat recordedRow);

// Three rows of two equal buttons at the top left, sized by the widest and tallest caption.
void layoutButtonRects(int maxCaptionWidth, int maxCaptionHeight, Rect rects[BUTTON_COUNT]);

}  // namespace tricklet
