/*
 * Checks the layout arithmetic of the card table without drawing anything. The tests pass card
 * face sizes or caption sizes to the layout functions and look only at the rectangles and points
 * that come back. Fixed pixel values are compared for faces of 69 by 94, while the parameterised
 * tests build the layout for several face sizes and check relations instead: parts stay inside
 * their area and apart from each other. The helpers at the top supply those relations and the text
 * for failure messages.
 */
#include "app/table_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tricklet {
namespace {

// The checks are EXPECTs, so one call can report all four edges. A failure points at the lines in
// here, so a caller that loops over seats needs a SCOPED_TRACE to tell which seat was wrong.
void expectRect(const Rect& rect, Rect expected) {
  EXPECT_EQ(rect.left, expected.left);
  EXPECT_EQ(rect.top, expected.top);
  EXPECT_EQ(rect.right, expected.right);
  EXPECT_EQ(rect.bottom, expected.bottom);
}

// Right and bottom count as just outside a rectangle, hence the strict comparisons: a box that
// starts at 266 does not overlap a hand that ends at 266.
bool overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Equal edges count as inside, so a part may fill its area completely.
bool inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The box spanned by the corners; the tip of a marker may touch what it points at.
Rect boundsOf(const Triangle& triangle) {
  // Start from the first corner, not from zeros, or the box of a marker far from the origin would
  // stretch back to (0,0).
  Rect bounds{triangle.corners[0].x, triangle.corners[0].y, triangle.corners[0].x,
              triangle.corners[0].y};
  for (const Point& corner : triangle.corners) {
    bounds.left = std::min(bounds.left, corner.x);
    bounds.top = std::min(bounds.top, corner.y);
    bounds.right = std::max(bounds.right, corner.x);
    bounds.bottom = std::max(bounds.bottom, corner.y);
  }
  return bounds;
}

std::string show(const Rect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

TEST(TableGeometry, StandardCardFacesGiveTheKnownTable) {
  const TableGeometry geometry = computeTableGeometry(69, 94);
  EXPECT_EQ(geometry.clientWidth, 764);
  EXPECT_EQ(geometry.clientHeight, 565);
  // In seat order W, N, E, S. A hand is 251 wide, 12 steps of 15 pixels plus one card of 69 + 2
  // with its border, and 94 + 2 = 96 high.
  const Rect hands[4] = {
      {15, 211, 266, 307}, {256, 15, 507, 111}, {498, 211, 749, 307}, {256, 407, 507, 503}};
  // A strip reaches 5 pixels past its hand on both sides and starts 2 below it: West's hand ends
  // at 266 and 307, so its strip ends at 271 and starts at 309.
  const Rect strips[4] = {
      {10, 309, 271, 354}, {251, 113, 512, 158}, {493, 309, 754, 354}, {251, 505, 512, 550}};
  const Point trick[4] = {{316, 206}, {351, 178}, {377, 216}, {341, 244}};
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    SCOPED_TRACE(seat);
    expectRect(geometry.handRects[seat], hands[seat]);
    expectRect(geometry.stripRects[seat], strips[seat]);
    EXPECT_EQ(geometry.trickCardPos[seat].x, trick[seat].x);
    EXPECT_EQ(geometry.trickCardPos[seat].y, trick[seat].y);
    // The label lies just above its hand, as wide as the hand.
    EXPECT_EQ(geometry.labelRects[seat].bottom, hands[seat].top - 1);
    EXPECT_EQ(geometry.labelRects[seat].left, hands[seat].left);
  }
  // Left, top and right are those of the four bordered cards: 316, 178 and 377 + 71 = 448. The
  // bottom lies lower than South's card, which ends at 244 + 96 = 340.
  expectRect(geometry.trickRect, {316, 178, 448, 387});
  expectRect(geometry.infoRect, {520, 8, 756, 78});
}

// Everything the table draws, as rectangles, for one card size: nothing may overlap anything
// else, and everything lies inside the client area.
struct Area {
  std::string name;
  Rect rect;
};

std::vector<Area> tableAreas(const TableGeometry& geometry) {
  std::vector<Area> areas;
  const char* seats = "WNES";
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    const std::string s(1, seats[seat]);
    areas.push_back({s + " hand", geometry.handRects[seat]});
    areas.push_back({s + " strip", geometry.stripRects[seat]});
    // Ask for the dealer's mark at each seat, although a table has one dealer: without it the
    // dealer badge has no width and its place would go unchecked.
    const SeatLabelLayout label = seatLabelLayout(geometry, seat, true);
    areas.push_back({s + " seat badge", label.seatBadge});
    areas.push_back({s + " dealer badge", label.dealerBadge});
    areas.push_back({s + " name", label.name});
  }
  areas.push_back({"trick", geometry.trickRect});
  areas.push_back({"info", geometry.infoRect});
  Rect buttons[BUTTON_COUNT];
  layoutButtonRects(60, 16, buttons);  // captions of a typical menu font
  for (int i = 0; i < BUTTON_COUNT; ++i)
    areas.push_back({"button " + std::to_string(i), buttons[i]});
  return areas;
}

class EveryCardSize : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EveryCardSize, NothingOverlapsAndEverythingIsInsideTheClientArea) {
  const TableGeometry geometry = computeTableGeometry(GetParam().first, GetParam().second);
  const Rect client{0, 0, geometry.clientWidth, geometry.clientHeight};
  const std::vector<Area> areas = tableAreas(geometry);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    EXPECT_TRUE(inside(areas[i].rect, client)) << areas[i].name << " " << show(areas[i].rect);
    // Starting at i + 1 compares each pair once and keeps an area from being compared with itself,
    // which would count as an overlap.
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      EXPECT_FALSE(overlaps(areas[i].rect, areas[j].rect))
          << areas[i].name << " " << show(areas[i].rect) << " and " << areas[j].name << " "
          << show(areas[j].rect);
  }
}

TEST_P(EveryCardSize, CardsCellsCirclesAndMarkersStayInTheirAreas) {
  const TableGeometry geometry = computeTableGeometry(GetParam().first, GetParam().second);
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    SCOPED_TRACE(seat);
    const Rect& hand = geometry.handRects[seat];
    const Rect& strip = geometry.stripRects[seat];
    // Thirteen cards and their borders fill the hand; a card's face lies inside its border.
    const int lastCard = handStartX(hand, 13) + 12 * CARD_SPACING;
    // The bound leaves out the hand's last column and row, so a face that covers the right or
    // bottom line of its border fails.
    EXPECT_TRUE(inside(cardFaceRect(geometry, lastCard, hand.top),
                       {lastCard, hand.top, hand.right - 1, hand.bottom - 1}));
    // For West with faces of 69 by 94 the last card starts at 15 + 12 * 15 = 195, and 195 + 69 + 2
    // = 266 is the hand's right edge.
    EXPECT_EQ(lastCard + geometry.cardWidth + 2, hand.right);
    // Value circles of 13 cards, upper and lower row, with the recorded-play marker.
    for (int k = 0; k < 13; ++k) {
      // Circles follow the spacing of the cards; odd ones drop by CIRCLE_ROW_STEP, so neighbours
      // stand in different rows.
      const Point circle{handStartX(strip, 13) + CARD_SPACING * k,
                         strip.top + (k % 2 ? CIRCLE_ROW_STEP : 0)};
      EXPECT_TRUE(inside(valueCircleRect(circle), strip)) << k;
      const Rect marker = boundsOf(recordedPlayMarker(strip, circle));
      EXPECT_TRUE(inside(marker, strip)) << k;
      EXPECT_FALSE(overlaps(marker, valueCircleRect(circle))) << k;
    }
    // Contract rows, ordinary and recorded: five cells apart, the marker between the last
    // cell and the recorded contract, all in the strip.
    for (const Seat recordedRow : {NO_SEAT, seat}) {
      std::vector<Rect> boxes;
      for (Strain strain = 0; strain <= NOTRUMP; ++strain)
        boxes.push_back(contractCellRect(geometry, seat, strain, recordedRow));
      if (recordedRow == seat) {
        boxes.push_back(boundsOf(recordedContractMarker(geometry, seat)));
        // The recorded contract has to be added last, because the centring check below takes the
        // right end of the row from boxes.back().
        boxes.push_back(recordedContractBox(geometry, seat));
      }
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(inside(boxes[i], strip)) << i;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(overlaps(boxes[i], boxes[j])) << i << " " << j;
      }
      // The row stays centred under the hand.
      const int middle = (strip.left + strip.right) / 2;
      // Halving whole numbers rounds down on both sides of the comparison, so the two middles may
      // differ by one pixel in a centred row.
      EXPECT_LE(std::abs((boxes.front().left + boxes.back().right) / 2 - middle), 1);
    }
  }
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    const Point card = geometry.trickCardPos[seat];
    EXPECT_TRUE(
        inside({card.x, card.y, card.x + geometry.cardWidth + 2, card.y + geometry.cardHeight + 2},
               geometry.trickRect))
        << seat;
  }
  // Every line of the panel, 13 pixels of text high, fits in it.
  const Rect text = infoTextArea(geometry);
  for (int line = 0; line < INFO_LINES; ++line)
    EXPECT_LE(infoLineOrigin(geometry, line).y + 13, text.bottom) << line;
}

// The two TEST_P bodies run once for each of these face sizes, width first. The first pair is the
// size used for the fixed pixel values; the others cover smaller and larger faces.
INSTANTIATE_TEST_SUITE_P(CardFaces, EveryCardSize,
                         ::testing::Values(std::pair{69, 94}, std::pair{71, 96}, std::pair{64, 88},
                                           std::pair{80, 110}));

TEST(TableGeometry, HandsAreCentredForTheirCardCount) {
  const Rect hand = {15, 211, 266, 307};
  EXPECT_EQ(handStartX(hand, 13), 15);
  // Each missing card frees 15 pixels and half of them go to the left: 15 / 2 rounds down to 7,
  // and twelve missing cards give 180 / 2 = 90.
  EXPECT_EQ(handStartX(hand, 12), 15 + 7);
  EXPECT_EQ(handStartX(hand, 1), 15 + 90);
}

TEST(SeatLabels, TheNameMovesOverForTheDealersMark) {
  const TableGeometry geometry = computeTableGeometry(69, 94);
  const SeatLabelLayout plain = seatLabelLayout(geometry, SOUTH, false);
  const SeatLabelLayout dealer = seatLabelLayout(geometry, SOUTH, true);
  // Without the mark the badge shrinks to zero width instead of being left unset, so the name can
  // start further left.
  EXPECT_EQ(plain.dealerBadge.right, plain.dealerBadge.left) << "no mark";
  EXPECT_GE(dealer.name.left, dealer.dealerBadge.right);
  EXPECT_LT(plain.name.left, dealer.name.left);
  EXPECT_EQ(plain.name.right, geometry.labelRects[SOUTH].right);
}

TEST(InfoPanel, ValuesStandRightOfTheWidestLabel) {
  const TableGeometry geometry = computeTableGeometry(69, 94);
  const Point label = infoLineOrigin(geometry, 2);
  // The second argument is the width of the widest label; the strict comparison demands a gap of
  // at least one pixel after it.
  EXPECT_GT(infoValueLeft(geometry, 120), label.x + 120);
  EXPECT_GT(infoValueLeft(geometry, 96), label.x + 96);
}

TEST(ButtonLayout, ThreeRowsOfTwoSizedByTheWidestCaption) {
  Rect rects[BUTTON_COUNT];
  layoutButtonRects(45, 13, rects);
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rects[i].right - rects[i].left, 45 + 38);
    EXPECT_EQ(rects[i].bottom - rects[i].top, 32);  // captions under 20 pixels count as 20
    // Columns are 45 + 38 + 2 = 85 apart and rows 34, so the lefts are 15 and 100 and the tops 15,
    // 49 and 83. The last button therefore ends at 100 + 83 = 183 and 83 + 32 = 115.
    EXPECT_EQ(rects[i].left, 15 + (i % 2) * (45 + 38 + 2));
    EXPECT_EQ(rects[i].top, 15 + (i / 2) * 34);
    // The image and the caption lie inside the button, side by side.
    const Point image = buttonImageOrigin(rects[i], true);
    const Rect caption = buttonCaptionRect(rects[i]);
    EXPECT_TRUE(inside({image.x, image.y, image.x + BUTTON_IMAGE_SIZE, image.y + BUTTON_IMAGE_SIZE},
                       rects[i]));
    EXPECT_GE(caption.left, image.x + BUTTON_IMAGE_SIZE);
    EXPECT_TRUE(inside(caption, rects[i]));
  }
  EXPECT_EQ(rects[5].bottom, 115);
  EXPECT_EQ(rects[5].right, 93 + 2 * 45);

  // A negative caption width counts as zero, which leaves the fixed 38 pixels. A height of 24 is
  // over the minimum of 20 and is used as it is: 24 + 12 = 36.
  layoutButtonRects(-3, 24, rects);
  EXPECT_EQ(rects[0].right - rects[0].left, 38);
  EXPECT_EQ(rects[0].bottom - rects[0].top, 36);
}

}  // namespace
}  // namespace tricklet
