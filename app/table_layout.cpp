/*
 * Turns the size of a card face into pixel positions for the whole client area.
 * computeTableGeometry places the four hands through placeSeat, then takes the information panel
 * from North's strip and the client width. The other functions work from the finished geometry, or
 * from rectangles and text sizes passed in, and keep no state. The contract row functions all
 * start from contractRowLeft, so callers must pass the same recordedRow for painting and
 * hit-testing to agree.
 */
#include "app/table_layout.h"

namespace tricklet {

namespace {

constexpr int BADGE_GAP = 3;
constexpr int INFO_MARGIN = 4;
constexpr int INFO_COLUMN_GAP = 8;
constexpr int INFO_EDGE = 8;  // between the panel and North's strip or the window's edge

}  // namespace

// Thirteen cards take 12 steps of 15 pixels plus one bordered card, 180 + w + 2, hence w + 182.
// The strip is 45 high, enough for both circle rows: 20 down plus a circle of 25.
void placeSeat(TableGeometry& geometry, Seat seat, int x, int y) {
  const int w = geometry.cardWidth;
  const int h = geometry.cardHeight;
  geometry.handRects[seat] = {x, y, x + w + 182, y + h + 2};
  geometry.stripRects[seat] = {x - 5, y + h + 4, x + w + 187, y + h + 49};
  geometry.labelRects[seat] = {x, y - 1 - LABEL_HEIGHT, x + w + 182, y - 1};
}

TableGeometry computeTableGeometry(int cardWidth, int cardHeight) {
  TableGeometry geometry{};
  const int w = cardWidth;
  const int h = cardHeight;
  geometry.cardWidth = w;
  geometry.cardHeight = h;
  const int sideRow = (h + 12) / 2 + h + 64;
  const int centreColumn = (w + 182) / 2 + w + 62;
  placeSeat(geometry, WEST, 15, sideRow);
  placeSeat(geometry, NORTH, centreColumn, 15);
  placeSeat(geometry, EAST, 3 * w + 291, sideRow);
  placeSeat(geometry, SOUTH, centreColumn, 3 * h + 125);
  // The right edge is that of East's card: 2w + 239 plus a bordered card of w + 2 gives 3w + 241.
  // West's card ends at 2w + 249, so the two overlap by 10 pixels.
  geometry.trickRect = {w + 247, h + 84, 3 * w + 241, 3 * h + 105};
  geometry.trickCardPos[WEST] = {w + 247, h + 84 + (h - 38) / 2};
  geometry.trickCardPos[NORTH] = {w + 247 + (w + 2) / 2, h + 84};
  geometry.trickCardPos[EAST] = {2 * w + 239, h + 84 + (h - 18) / 2};
  geometry.trickCardPos[SOUTH] = {w + 247 + (w - 18) / 2, 2 * h + 56};
  // East's strip ends at 4w + 478, which leaves 10 pixels beside it; South's ends at 4h + 174,
  // which leaves 15 below.
  geometry.clientWidth = 4 * w + 488;
  geometry.clientHeight = 4 * h + 189;
  // From North's strip to the right edge: wide enough for the measured texts of any font.
  geometry.infoRect = {geometry.stripRects[NORTH].right + INFO_EDGE, INFO_EDGE,
                       geometry.clientWidth - INFO_EDGE,
                       INFO_EDGE + 2 * INFO_MARGIN + INFO_LINES * INFO_LINE_STEP - 2};
  return geometry;
}

int contractRowLeft(const TableGeometry& geometry, Seat seat, Seat recordedRow) {
  const Rect& strip = geometry.stripRects[seat];
  // Half the row's width: five cells take 4 * 35 + 30 = 170, and with the marker and the recorded
  // box the row takes 186 + 30 = 216.
  return (strip.left + strip.right) / 2 - (seat == recordedRow ? 108 : 85);
}

Rect contractCellRect(const TableGeometry& geometry, Seat seat, Strain strain, Seat recordedRow) {
  const int left = contractRowLeft(geometry, seat, recordedRow) + CELL_PITCH * strain;
  const int top = geometry.stripRects[seat].top;
  return {left, top, left + CELL_WIDTH, top + CELL_HEIGHT};
}

Triangle recordedContractMarker(const TableGeometry& geometry, Seat recordedRow) {
  const int left = contractRowLeft(geometry, recordedRow, recordedRow);
  const int top = geometry.stripRects[recordedRow].top;
  // The base stands 5 pixels after the fifth cell, which ends at 170; the tip touches the recorded
  // box.
  return {{{left + 175, top + 7}, {left + RECORDED_BOX_OFFSET, top + 12}, {left + 175, top + 18}}};
}

Rect recordedContractBox(const TableGeometry& geometry, Seat recordedRow) {
  const int left = contractRowLeft(geometry, recordedRow, recordedRow) + RECORDED_BOX_OFFSET;
  const int top = geometry.stripRects[recordedRow].top;
  return {left, top, left + CELL_WIDTH, top + CELL_HEIGHT};
}

Triangle recordedPlayMarker(const Rect& strip, Point circle) {
  const int left = circle.x;
  const int top = strip.top;
  // A circle of the upper row has exactly the strip's top. It fills 0 to 25, so the marker fits at
  // 33 to 44; a lower circle starts at 20, below a marker that ends at 11.
  if (circle.y == top)
    return {{{left + 7, top + 44}, {left + 12, top + 33}, {left + 18, top + 44}}};
  return {{{left + 7, top}, {left + 18, top}, {left + 12, top + 11}}};
}

Point circleTextOrigin(Point circle, int textWidth, int textHeight) {
  // The added 1 gives an odd spare pixel to the left side: a text 14 wide starts at 6 and leaves 5
  // on the right.
  return {circle.x + (CIRCLE_SIZE + 1 - textWidth) / 2, circle.y + (CIRCLE_SIZE - textHeight) / 2};
}

Point notrumpTextOrigin(const Rect& box, int textWidth, int textHeight) {
  return {box.left + (CELL_WIDTH + 1 - textWidth) / 2, box.top + (CELL_HEIGHT - textHeight) / 2};
}

Point suitTextOrigin(const Rect& box, int textWidth, int textHeight) {
  // The level and the symbol share the box; the level's part is as wide as the symbol's room.
  constexpr int LEVEL_PART = 18;
  // A level 7 wide starts at 5, and the symbol after it covers 12 to 24. With no level the width
  // is 0, and the start of 9 centres the 12-pixel symbol in the box.
  return {box.left + (LEVEL_PART - textWidth) / 2, box.top + (CELL_HEIGHT - textHeight) / 2};
}

SeatLabelLayout seatLabelLayout(const TableGeometry& geometry, Seat seat, bool isDealer) {
  const Rect& label = geometry.labelRects[seat];
  SeatLabelLayout layout{};
  layout.seatBadge = {label.left, label.top, label.left + BADGE_WIDTH, label.bottom};
  const int dealerLeft = layout.seatBadge.right + BADGE_GAP;
  layout.dealerBadge = {dealerLeft, label.top, dealerLeft + (isDealer ? BADGE_WIDTH : 0),
                        label.bottom};
  // The name starts 18 pixels into the label, or 36 for the dealer.
  const int nameLeft = (isDealer ? layout.dealerBadge.right : layout.seatBadge.right) + BADGE_GAP;
  layout.name = {nameLeft, label.top, label.right, label.bottom};
  return layout;
}

Point infoLineOrigin(const TableGeometry& geometry, int line) {
  return {geometry.infoRect.left + INFO_MARGIN,
          geometry.infoRect.top + INFO_MARGIN + INFO_LINE_STEP * line};
}

int infoValueLeft(const TableGeometry& geometry, int widestLabelWidth) {
  return geometry.infoRect.left + INFO_MARGIN + widestLabelWidth + INFO_COLUMN_GAP;
}

Rect infoTextArea(const TableGeometry& geometry) {
  const Rect& panel = geometry.infoRect;
  return {panel.left + 1, panel.top + 1, panel.right - 1, panel.bottom - 1};
}

void layoutButtonRects(int maxCaptionWidth, int maxCaptionHeight, Rect rects[BUTTON_COUNT]) {
  // The 38 pixels are what buttonCaptionRect keeps free, 32 for the image side and 6 at the right.
  // The height is at least 32, so the image has 6 above and below.
  const int width = (maxCaptionWidth > 0 ? maxCaptionWidth : 0) + 38;
  const int height = (maxCaptionHeight > 20 ? maxCaptionHeight : 20) + 12;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    // For a caption of 80 by 16 the buttons are 118 by 32, and button 3, in the second column and
    // row, starts at (135, 49).
    const int left = 15 + (i % 2) * (width + 2);
    const int top = 15 + (i / 2) * (height + 2);
    rects[i] = {left, top, left + width, top + height};
  }
}

Point buttonImageOrigin(const Rect& button, bool pressed) {
  const int shift = pressed ? 7 : 6;
  return {button.left + shift, button.top + shift};
}

Rect buttonCaptionRect(const Rect& button) {
  return {button.left + 32, button.top, button.right - 6, button.bottom};
}

}  // namespace tricklet
