// The geometry of the main window's client area, all derived from the size of the card
// faces: the hands with their seat labels, the value strips under them, the trick area, the
// information panel and the six command buttons, and where every box, marker and text sits
// inside them. Plain values and functions, so that painting and hit-testing share them and
// the native tests can check them without a window; painting measures its texts and asks
// here where they go.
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

struct Triangle {
  Point corners[3];
};

constexpr bool containsPoint(const Rect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

constexpr int CARD_SPACING = 15;     // visible strip of a card covered by the next one
constexpr int CARD_BORDER = 1;       // the black line around a card face
constexpr int CIRCLE_SIZE = 25;      // value circle, width and height
constexpr int CIRCLE_ROW_STEP = 20;  // the lower zig-zag row of circles lies this far down
constexpr int CELL_WIDTH = 30;       // contract-table box
constexpr int CELL_HEIGHT = 25;
constexpr int CELL_CORNER = 6;                  // the box's rounded corners
constexpr int CELL_TEXT_ROOM = CELL_WIDTH - 6;  // the widest text clear of the rounded border
constexpr int CELL_PITCH = 35;                  // five boxes, 5 pixels apart
constexpr int RECORDED_BOX_OFFSET = 186;        // from the row's left edge, after the marker
constexpr int SYMBOL_SIZE = 12;                 // a suit symbol
constexpr int RING_SIZE = 14;                   // the white ring around a red symbol
constexpr int BUTTON_COUNT = 6;
constexpr int BUTTON_IMAGE_SIZE = 20;
constexpr int LABEL_HEIGHT = 13;  // a hand's seat label, just above the hand
constexpr int BADGE_WIDTH = 15;   // the seat letter's box and the dealer's box in a label
constexpr int INFO_LINES = 4;
constexpr int INFO_LINE_STEP = 16;

struct TableGeometry {
  int cardWidth;
  int cardHeight;
  int clientWidth;
  int clientHeight;
  Rect handRects[4];   // by Seat
  Rect stripRects[4];  // by Seat
  Rect labelRects[4];  // by Seat: the seat, the dealer's mark and the player's name
  Rect trickRect;
  Rect infoRect;
  Point trickCardPos[4];  // top-left corner of each seat's card in the trick
};

// Sets the hand, strip and label rectangles of a seat from the hand's top-left corner.
void placeSeat(TableGeometry& geometry, Seat seat, int x, int y);

TableGeometry computeTableGeometry(int cardWidth, int cardHeight);

// Where the first of a hand's n held cards (or its first value circle) is drawn: the hand
// is centred in a rectangle made for 13 cards.
constexpr int handStartX(const Rect& area, int cardsLeft) {
  return area.left + ((13 - cardsLeft) * CARD_SPACING) / 2;
}

// A card drawn at (x, y): its face inside the one-pixel border.
constexpr Rect cardFaceRect(const TableGeometry& geometry, int x, int y) {
  return {x + CARD_BORDER, y + CARD_BORDER, x + CARD_BORDER + geometry.cardWidth,
          y + CARD_BORDER + geometry.cardHeight};
}

// Left edge of a seat's row of contract cells; the row holding the recorded contract is
// wider by the marker and the recorded contract, and stays centred.
int contractRowLeft(const TableGeometry& geometry, Seat seat, Seat recordedRow);
Rect contractCellRect(const TableGeometry& geometry, Seat seat, Strain strain, Seat recordedRow);
// In the recorded row: the marker pointing right at the recorded contract's box.
Triangle recordedContractMarker(const TableGeometry& geometry, Seat recordedRow);
Rect recordedContractBox(const TableGeometry& geometry, Seat recordedRow);

constexpr Rect valueCircleRect(Point place) {
  return {place.x, place.y, place.x + CIRCLE_SIZE, place.y + CIRCLE_SIZE};
}
// The marker of the next recorded card: under a circle of the upper row pointing up, over a
// circle of the lower row pointing down, in the gap the zig-zag leaves.
Triangle recordedPlayMarker(const Rect& strip, Point circle);

// Where a measured text is written: centred in a value circle; in a contract box, "NT" with
// its level centred, a suit's level centred in the box's left part, the symbol after it.
Point circleTextOrigin(Point circle, int textWidth, int textHeight);
Point notrumpTextOrigin(const Rect& box, int textWidth, int textHeight);
Point suitTextOrigin(const Rect& box, int textWidth, int textHeight);

// A seat's label: the seat letter in a box, the dealer's box after it, then the name.
struct SeatLabelLayout {
  Rect seatBadge;
  Rect dealerBadge;  // empty (right = left) when the seat is not the dealer
  Rect name;
};
SeatLabelLayout seatLabelLayout(const TableGeometry& geometry, Seat seat, bool isDealer);

// The information panel: lines from the top, each a label and, right of the widest label,
// its value.
Point infoLineOrigin(const TableGeometry& geometry, int line);
int infoValueLeft(const TableGeometry& geometry, int widestLabelWidth);
// The panel's inside, where its texts are clipped.
Rect infoTextArea(const TableGeometry& geometry);

// Three rows of two equal buttons at the top left, sized by the widest and tallest caption.
void layoutButtonRects(int maxCaptionWidth, int maxCaptionHeight, Rect rects[BUTTON_COUNT]);
Point buttonImageOrigin(const Rect& button, bool pressed);
Rect buttonCaptionRect(const Rect& button);

}  // namespace tricklet
