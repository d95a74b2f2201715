/*
 * Checks which part of the table lies under a point: a card, a value circle, a contract cell, a
 * button or nothing. The geometry is computed once for all tests, and each query also looks at the
 * game, since the same point can be a card during play and nothing while the contract table is
 * shown. One fixture starts a full deal in play with West to lead, the other shows the contract
 * table of a three-card deal. The expected coordinates are written out, so a change to the layout
 * has to be carried over here.
 */
#include "app/table_hit_test.h"

#include <gtest/gtest.h>

#include "app/table_content.h"
#include "table_fixtures.h"

namespace tricklet {
namespace {

using fixtures::card;

// The first argument is the card width, 69, on which the expected x values below depend.
const TableGeometry GEOMETRY = computeTableGeometry(69, 94);

struct Buttons {
  Rect rects[BUTTON_COUNT];
  Buttons() { layoutButtonRects(50, 13, rects); }
};

TableHit hitAt(const Game& game, int x, int y) {
  return hitTestTable(GEOMETRY, game, Buttons().rects, x, y);
}

class PlayHitTest : public ::testing::Test {
 protected:
  void SetUp() override { table.startPlay(fixtures::tableDeal(), WEST, SPADES); }
  fixtures::TableGame table;
};

TEST_F(PlayHitTest, EachCardIsHitOnItsVisibleStripTheLastOnItsWholeWidth) {
  struct Case {
    int x;
    CardIndex card;
  };
  // West's 13 cards start at x 15 and each shows a strip of 15 pixels, so 65 gives (65 - 15) / 15
  // = 3, the fourth card, S2. The last card starts at 15 + 180 = 195 and is not covered, so it is
  // hit over all its 69 pixels, up to 263.
  const Case cases[] = {
      {14, NO_CARD},
      {15, card("SA")},
      {29, card("SA")},
      {30, card("SK")},
      {65, card("S2")},  // covered part of S3: S2 lies on top
      {15 + 15 * 4 + 3, card("HK")},
      {15 + 180, card("D9")},
      {15 + 180 + 68, card("D9")},
      {15 + 180 + 69, NO_CARD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handCardAt(GEOMETRY, table.game, WEST, c.x), c.card) << c.x;
    const TableHit hit = hitAt(table.game, c.x, 250);
    EXPECT_EQ(hit.kind, c.card == NO_CARD ? TableHit::NOTHING : TableHit::CARD) << c.x;
  }
}

TEST_F(PlayHitTest, PlayedCardsLeaveNoGapAndTheHandStaysCentred) {
  table.play("SA");
  table.play("S7");
  table.play("S6");
  // Thirteen cards take 12 x 15 + 69 = 249 pixels and twelve take 234. Half of the 15 pixels
  // saved, rounded down, moves the left edge from 15 to 22.
  table.play("S4");  // West wins and leads again with 12 cards
  EXPECT_EQ(handCardAt(GEOMETRY, table.game, WEST, 21), NO_CARD);
  EXPECT_EQ(handCardAt(GEOMETRY, table.game, WEST, 22), card("SK"));
  // One step right of SK is S3, its next neighbour in the hand; the slot of SA takes no room.
  EXPECT_EQ(handCardAt(GEOMETRY, table.game, WEST, 22 + 15), card("S3"));
}

TEST_F(PlayHitTest, ACardOfASeatNotToMoveIsStillFoundForPlayToRefuse) {
  // The point lies on North's first card while West is to move. The hit test reports the card all
  // the same, and the refusal comes from playCard.
  const TableHit hit = hitAt(table.game, 260, 50);
  EXPECT_EQ(hit.kind, TableHit::CARD);
  EXPECT_EQ(hit.card, card("SQ"));
  EXPECT_FALSE(playCard(table.game, hit.card));
}

TEST_F(PlayHitTest, ValueCirclesZigZagUnderTheVisibleCards) {
  table.play("C8");  // North follows with slots 7, 8 and 9 (CK CT C9)
  const Point places[3] = {valueCirclePlace(GEOMETRY, table.game, 7),
                           valueCirclePlace(GEOMETRY, table.game, 8),
                           valueCirclePlace(GEOMETRY, table.game, 9)};
  // Circles advance by the card step of 15 and alternate between two rows 20 pixels apart. Slot 7
  // is in the upper row here, as slot 0 is for West, so the row does not depend on whether the
  // slot number is odd.
  EXPECT_EQ(places[0].x, 251 + 7 * 15);
  EXPECT_EQ(places[0].y, 113);
  EXPECT_EQ(places[1].x, 251 + 8 * 15);
  EXPECT_EQ(places[1].y, 133);
  EXPECT_EQ(places[2].y, 113);
  for (int slot = 0; slot < 13; ++slot)
    EXPECT_EQ(slotHasCircle(table.game, slot), slot >= 7 && slot <= 9) << slot;
}

TEST_F(PlayHitTest, ACircleIsHitWithinItsRadiusFirstFromTheLeft) {
  // West's circles: slot 0 at (10, 309), slot 1 at (25, 329), slot 2 at (40, 309).
  struct Case {
    int x, y;
    int slot;
  };
  // The places are upper left corners; the centres lie 12 right and 12 down, so slot 0 is centred
  // at (22, 321). At (35, 321) the squared distances are 169 to slot 0, 404 to slot 1 and 289 to
  // slot 2, all above 156. The corner (10, 309) itself is 288 away and misses too.
  const Case cases[] = {
      {22, 321, 0},  {34, 321, 0},  // 12 pixels right of the centre: 144 <= 156
      {35, 321, -1},                // 13 pixels: outside, and outside the next circles too
      {37, 341, 1},  {52, 321, 2}, {10, 309, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(valueCircleAt(GEOMETRY, table.game, c.x, c.y), c.slot) << c.x << "," << c.y;
    const TableHit hit = hitAt(table.game, c.x, c.y);
    if (c.slot < 0) {
      EXPECT_EQ(hit.kind, TableHit::NOTHING);
    } else {
      EXPECT_EQ(hit.kind, TableHit::CARD);
      // The layout holds 13 entries for each seat, so a seat's slots start at seat * 13.
      EXPECT_EQ(hit.card, table.game.display.handLayout[WEST * 13 + c.slot]);
    }
  }
  // Another seat's strip holds no circles.
  EXPECT_EQ(hitAt(table.game, 270, 125).kind, TableHit::NOTHING);
}

class TableHitTest : public ::testing::Test {
 protected:
  // East declares the end position, so South leads: the recorded contract is in South's row.
  void SetUp() override { table.startTable(fixtures::threeCardDeal(), EAST, HEARTS); }
  fixtures::TableGame table;
};

TEST_F(TableHitTest, ContractCellsAreHitButNotTheGapsOrTheMarker) {
  // The last argument names the seat whose row carries the recorded contract, so West's row is
  // laid out without the extra box.
  const int west = contractRowLeft(GEOMETRY, WEST, SOUTH);  // 55, an ordinary row
  const int south = contractRowLeft(GEOMETRY, SOUTH, SOUTH);
  const int westTop = 309;
  const int southTop = 505;
  struct Case {
    int x, y;
    Strain strain;
    Seat seat;
  };
  // Cells are 30 wide and 25 high and start every 35 pixels, which leaves gaps of 5: offsets 0 to
  // 29 hit spades, 30 to 34 nothing, 35 starts hearts. Notrump starts at 4 x 35 = 140. In South's
  // row the recorded box covers offsets 186 to 215 and returns the recorded strain with its
  // declarer's row seat.
  const Case cases[] = {
      {west, westTop, SPADES, WEST},
      {west + 29, westTop + 24, SPADES, WEST},
      {west + 30, westTop, -1, NO_SEAT},  // the gap
      {west + 35, westTop, HEARTS, WEST},
      {west + 4 * 35 + 29, westTop, NOTRUMP, WEST},
      {west - 1, westTop, -1, NO_SEAT},
      {west, westTop + 25, -1, NO_SEAT},
      {west + 180, westTop + 12, -1, NO_SEAT},      // no recorded box in an ordinary row
      {south + 176, southTop + 12, -1, NO_SEAT},    // the marker triangle
      {south + 186, southTop + 12, HEARTS, SOUTH},  // the recorded contract
      {south + 215, southTop + 12, HEARTS, SOUTH},
      {south + 216, southTop + 12, -1, NO_SEAT},
      {south + 4 * 35, southTop, NOTRUMP, SOUTH},
  };
  for (const Case& c : cases) {
    const TableHit hit = hitAt(table.game, c.x, c.y);
    EXPECT_EQ(hit.kind, c.strain < 0 ? TableHit::NOTHING : TableHit::CONTRACT) << c.x << "," << c.y;
    EXPECT_EQ(hit.strain, c.strain) << c.x << "," << c.y;
    EXPECT_EQ(hit.seat, c.seat) << c.x << "," << c.y;
  }
}

TEST_F(TableHitTest, HandsHitNothingWhileTheTableIsShown) {
  // Three cards take 2 x 15 + 69 = 99 pixels, so the hand starts (249 - 99) / 2 = 75 in. The point
  // is on the first card's left edge, yet cards do not react until play has begun.
  EXPECT_EQ(hitAt(table.game, 15 + 75, 250).kind, TableHit::NOTHING);
}

TEST(ButtonHitTest, ButtonsAreHitOutsideEveryHandAndStrip) {
  fixtures::TableGame table;  // no deal: only the buttons react
  const Buttons buttons;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    const Rect& r = buttons.rects[i];
    // The bottom edge is exclusive, so bottom - 1 is the last row that still belongs to the
    // button.
    const TableHit hit = hitAt(table.game, r.left, r.bottom - 1);
    EXPECT_EQ(hit.kind, TableHit::BUTTON);
    EXPECT_EQ(hit.button, i);
  }
  EXPECT_EQ(hitAt(table.game, 14, 15).kind, TableHit::NOTHING);
  EXPECT_EQ(hitAt(table.game, 15 + 88, 15).kind, TableHit::NOTHING);  // between the columns
  EXPECT_EQ(hitAt(table.game, 382, 280).kind, TableHit::NOTHING);
  // The index alone says that the table is shown; with no cards dealt its cells must still not
  // react.
  table.game.play.playIndex = -1;  // no table without a deal either
  EXPECT_EQ(hitAt(table.game, contractRowLeft(GEOMETRY, SOUTH, NO_SEAT) + 5, 510).kind,
            TableHit::NOTHING);
}

}  // namespace
}  // namespace tricklet
