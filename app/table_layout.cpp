#include "app/table_layout.h"

namespace tricklet {

void placeSeat(TableGeometry& geometry, Seat seat, int x, int y) {
  const int w = geometry.cardWidth;
  const int h = geometry.cardHeight;
  geometry.handRects[seat] = {x, y, x + w + 182, y + h + 2};
  geometry.stripRects[seat] = {x - 5, y + h + 4, x + w + 187, y + h + 49};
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
  geometry.trickRect = {w + 247, h + 84, 3 * w + 241, 3 * h + 105};
  geometry.trickCardPos[WEST] = {w + 247, h + 84 + (h - 38) / 2};
  geometry.trickCardPos[NORTH] = {w + 247 + (w + 2) / 2, h + 84};
  geometry.trickCardPos[EAST] = {2 * w + 239, h + 84 + (h - 18) / 2};
  geometry.trickCardPos[SOUTH] = {w + 247 + (w - 18) / 2, 2 * h + 56};
  geometry.clientWidth = 4 * w + 488;
  geometry.clientHeight = 4 * h + 189;
  geometry.infoRect = {4 * w + 322, 8, 4 * w + 480, 61};
  return geometry;
}

int contractRowLeft(const TableGeometry& geometry, Seat seat, Seat recordedRow) {
  const Rect& strip = geometry.stripRects[seat];
  return (strip.left + strip.right) / 2 - (seat == recordedRow ? 108 : 85);
}

void layoutButtonRects(int maxCaptionWidth, int maxCaptionHeight, Rect rects[BUTTON_COUNT]) {
  const int width = (maxCaptionWidth > 0 ? maxCaptionWidth : 0) + 38;
  const int height = (maxCaptionHeight > 20 ? maxCaptionHeight : 20) + 12;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    const int left = 15 + (i % 2) * (width + 2);
    const int top = 15 + (i / 2) * (height + 2);
    rects[i] = {left, top, left + width, top + height};
  }
}

}  // namespace tricklet
