#include "app/table_layout.h"

#include <gtest/gtest.h>

namespace tricklet {
namespace {

void expectRect(const Rect& rect, Rect expected) {
  EXPECT_EQ(rect.left, expected.left);
  EXPECT_EQ(rect.top, expected.top);
  EXPECT_EQ(rect.right, expected.right);
  EXPECT_EQ(rect.bottom, expected.bottom);
}

TEST(TableGeometry, StandardCardFacesGiveTheKnownTable) {
  const TableGeometry geometry = computeTableGeometry(69, 94);
  EXPECT_EQ(geometry.clientWidth, 764);
  EXPECT_EQ(geometry.clientHeight, 565);
  const Rect hands[4] = {
      {15, 211, 266, 307}, {256, 15, 507, 111}, {498, 211, 749, 307}, {256, 407, 507, 503}};
  const Rect strips[4] = {
      {10, 309, 271, 354}, {251, 113, 512, 158}, {493, 309, 754, 354}, {251, 505, 512, 550}};
  const Point trick[4] = {{316, 206}, {351, 178}, {377, 216}, {341, 244}};
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    SCOPED_TRACE(seat);
    expectRect(geometry.handRects[seat], hands[seat]);
    expectRect(geometry.stripRects[seat], strips[seat]);
    EXPECT_EQ(geometry.trickCardPos[seat].x, trick[seat].x);
    EXPECT_EQ(geometry.trickCardPos[seat].y, trick[seat].y);
  }
  expectRect(geometry.trickRect, {316, 178, 448, 387});
  expectRect(geometry.infoRect, {598, 8, 756, 61});
}

TEST(TableGeometry, OtherCardSizesFollowTheFormulas) {
  const TableGeometry geometry = computeTableGeometry(71, 96);
  EXPECT_EQ(geometry.clientWidth, 4 * 71 + 488);
  EXPECT_EQ(geometry.clientHeight, 4 * 96 + 189);
  const int sideRow = (96 + 12) / 2 + 96 + 64;
  const int centre = (71 + 182) / 2 + 71 + 62;
  expectRect(geometry.handRects[EAST], {3 * 71 + 291, sideRow, 3 * 71 + 291 + 253, sideRow + 98});
  expectRect(geometry.stripRects[SOUTH],
             {centre - 5, 3 * 96 + 125 + 100, centre + 258, 3 * 96 + 125 + 145});
  EXPECT_EQ(geometry.trickCardPos[EAST].y, 96 + 84 + (96 - 18) / 2);
  // The hand rectangle holds exactly 13 cards 15 pixels apart and their border.
  const Rect& west = geometry.handRects[WEST];
  EXPECT_EQ(west.right - west.left, 12 * CARD_SPACING + 71 + 2);
}

TEST(TableGeometry, HandsAreCentredForTheirCardCount) {
  const Rect hand = {15, 211, 266, 307};
  EXPECT_EQ(handStartX(hand, 13), 15);
  EXPECT_EQ(handStartX(hand, 12), 15 + 7);
  EXPECT_EQ(handStartX(hand, 1), 15 + 90);
}

TEST(TableGeometry, RecordedDeclarerRowIsWiderAndStaysCentred) {
  const TableGeometry geometry = computeTableGeometry(69, 94);
  const int centre = (251 + 512) / 2;
  EXPECT_EQ(contractRowLeft(geometry, SOUTH, NO_SEAT), centre - 85);
  EXPECT_EQ(contractRowLeft(geometry, SOUTH, SOUTH), centre - 108);
  EXPECT_EQ(contractRowLeft(geometry, SOUTH, NORTH), centre - 85);
}

TEST(ButtonLayout, ThreeRowsOfTwoSizedByTheWidestCaption) {
  Rect rects[BUTTON_COUNT];
  layoutButtonRects(45, 13, rects);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rects[i].right - rects[i].left, 45 + 38);
    EXPECT_EQ(rects[i].bottom - rects[i].top, 32);  // captions under 20 pixels count as 20
    EXPECT_EQ(rects[i].left, 15 + (i % 2) * (45 + 38 + 2));
    EXPECT_EQ(rects[i].top, 15 + (i / 2) * 34);
  }
  EXPECT_EQ(rects[5].bottom, 115);
  EXPECT_EQ(rects[5].right, 93 + 2 * 45);

  layoutButtonRects(-3, 24, rects);
  EXPECT_EQ(rects[0].right - rects[0].left, 38);
  EXPECT_EQ(rects[0].bottom - rects[0].top, 36);
}

}  // namespace
}  // namespace tricklet
