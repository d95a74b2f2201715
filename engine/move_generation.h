// Move generation: a seat's cards in a suit split into groups of equivalent cards, and the
// order in which the suits are tried for the opening card of a trick. Only the highest card
// of each group (the tops) is ever tried; the lowest (the bottoms) locates a failed card's
// group for the pruning rule.
#pragma once

#include <array>

#include "engine/search_types.h"

namespace tricklet {

struct SuitGroups {
  SuitMask tops;
  SuitMask bottoms;
};

// The groups of seat's cards in suit, separated by the other seats' cards in play and by
// extra (the card that wins the trick so far, or 0).
inline SuitGroups findGroups(const SearchPosition& position, int suit, Seat seat, SuitMask extra) {
  SuitMask mine = cardsHeld(position, seat, suit);
  SuitMask separators = (position.inPlay[suit] & ~mine) | extra;
  SuitGroups groups{0, 0};
  while (mine) {
    const SuitMask low = lowestBit(mine);
    groups.bottoms |= low;
    separators &= ~ranksBelow(low);
    if (!separators) {
      groups.tops |= highestBit(mine);
      break;
    }
    const SuitMask separator = lowestBit(separators);
    groups.tops |= highestBit(mine & ranksBelow(separator));
    mine &= ranksAbove(separator);
  }
  return groups;
}

// findGroups for suit 0 with extra0 and for suits 1..3 with no extra.
inline void findGroupsAllSuits(const SearchPosition& position, SuitMask extra0, Seat seat,
                               SuitGroups groups[4]) {
  groups[0] = findGroups(position, 0, seat, extra0);
  for (int suit = 1; suit < 4; ++suit) groups[suit] = findGroups(position, suit, seat, 0);
}

// The seat's highest card in suit and the next card in play below it are both the seat's:
// leading the top of the sequence drives out a higher card and keeps the rest as winners.
inline bool topsSequence(const SearchPosition& position, int suit, SuitMask mine) {
  const SuitMask lower = position.inPlay[suit] & ranksBelow(highestBit(mine));
  return lower && (highestBit(lower) & mine);
}

using SuitOrder = std::array<int, 4>;

// The suits in the order they are tried for a lead; lengths[seat][suit] are the cards each
// seat still holds, need the tricks the leader's side still needs.
SuitOrder rankLeadSuits(const SearchPosition& position, const int lengths[4][4], Seat leader,
                        int need);

}  // namespace tricklet
