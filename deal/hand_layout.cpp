/*
 * Deals the cards into blocks of 13 slots per seat in one pass over the deck in display order.
 */
#include "deal/cards.h"

namespace tricklet {

void buildHandLayout(const CardOwners& owners, HandLayout& layout) {
  static constexpr Suit DISPLAY_SUITS[4] = {SPADES, HEARTS, CLUBS, DIAMONDS};
  int filled[4] = {0, 0, 0, 0};
  for (Suit suit : DISPLAY_SUITS) {
    for (Rank rank = ACE; rank >= 0; --rank) {
      const CardIndex card = cardOf(suit, rank);
      const Seat owner = owners[card];
      if (owner == NO_SEAT) continue;
      // With three cards placed, East's next goes to 2 * 13 + 3 = 29.
      layout[owner * 13 + filled[owner]++] = card;
    }
  }
  for (Seat seat = 0; seat < 4; ++seat)
    for (int slot = filled[seat]; slot < 13; ++slot) layout[seat * 13 + slot] = NO_CARD;
}

}  // namespace tricklet
