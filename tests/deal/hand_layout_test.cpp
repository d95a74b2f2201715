/*
 * Checks how buildHandLayout turns a table of card owners into thirteen slots per seat. Cards are
 * numbered suit * 13 + rank, with rank 0 for the two. A sparse deal shows the order and the
 * filler, a complete one that no slot stays empty.
 */
#include <gtest/gtest.h>

#include "deal/cards.h"

namespace tricklet {
namespace {

CardOwners dealRoundRobin() {
  CardOwners owners;
  // Cards 0, 4, 8 up to 48 go to seat 0, so each seat gets 13 of the 52.
  for (CardIndex card = 0; card < 52; ++card) owners[card] = card % 4;
  return owners;
}

TEST(BuildHandLayout, OrdersSpadesHeartsClubsDiamondsFromTheAceDown) {
  CardOwners owners = noOwners();
  owners[cardOf(DIAMONDS, ACE)] = EAST;
  owners[cardOf(CLUBS, 0)] = EAST;
  owners[cardOf(HEARTS, 3)] = EAST;
  HandLayout layout;
  buildHandLayout(owners, layout);
  const int* east = &layout[EAST * 13];
  EXPECT_EQ(east[0], cardOf(HEARTS, 3));
  EXPECT_EQ(east[1], cardOf(CLUBS, 0));  // clubs before diamonds: 39 before 38
  EXPECT_EQ(east[2], cardOf(DIAMONDS, ACE));
  for (int slot = 3; slot < 13; ++slot) EXPECT_EQ(east[slot], NO_CARD);
  for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(layout[WEST * 13 + slot], NO_CARD);
}

TEST(BuildHandLayout, FullDealFillsEverySlotAndIsStable) {
  CardOwners owners = dealRoundRobin();
  HandLayout first, second;
  buildHandLayout(owners, first);
  buildHandLayout(owners, second);
  EXPECT_EQ(first, second);
  for (int card : first) EXPECT_NE(card, NO_CARD);
  for (Seat seat = 0; seat < 4; ++seat)
    for (int slot = 0; slot < 13; ++slot) EXPECT_EQ(owners[first[seat * 13 + slot]], seat);

  owners = noOwners();
  for (Rank rank = 0; rank < 13; ++rank) owners[cardOf(SPADES, rank)] = WEST;
  // The layout of the full deal is reused, so West's old cards all have to be replaced.
  buildHandLayout(owners, first);
  for (int slot = 0; slot < 13; ++slot)
    EXPECT_EQ(first[WEST * 13 + slot], cardOf(SPADES, ACE - slot));
}

}  // namespace
}  // namespace tricklet
