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

// The first card of suit that leader leads in notrump, from the tops of his groups: his master
// or the top of a sequence, else the lowest card.
inline SuitMask firstNotrumpLead(const SearchPosition& position, int suit, Seat leader,
                                 SuitMask tops) {
  const SuitMask mine = cardsHeld(position, leader, suit);
  const SuitMask highest = highestBit(tops);
  return holdsTop(highest, position.inPlay[suit] & ~mine) || topsSequence(position, suit, mine)
             ? highest
             : lowestBit(tops);
}

// The first card of suit that leader leads in a trump contract, from the tops of his groups.
// His master, unless partner also holds a card above the opponents': then a low card reaches
// it and keeps the master, though not to a singleton side-suit card that would block the
// suit. Without a master, the highest trump when partner has none and cannot take a low
// one; in a side suit the top of a sequence, or the highest card when every card above it
// sits with the right-hand opponent, who plays last and would win a low lead cheaply; else
// the lowest card.
inline SuitMask firstTrumpContractLead(const SearchPosition& position, int suit, Seat leader,
                                       SuitMask tops) {
  const SuitMask mine = cardsHeld(position, leader, suit);
  const SuitMask partners = cardsHeld(position, partnerOf(leader), suit);
  const SuitMask highest = highestBit(tops);
  if (holdsTop(highest, position.inPlay[suit] & ~mine)) {
    const SuitMask theirs = position.inPlay[suit] & ~(mine | partners);
    const bool partnerWins = partners && holdsTop(partners, theirs);
    return partnerWins && (suit == 0 || clearLowestBit(partners)) ? lowestBit(tops) : highest;
  }
  if (suit == 0) return partners ? lowestBit(tops) : highest;
  const SuitMask above = position.inPlay[suit] & ranksAbove(highest);
  const bool rightHandHoldsAbove =
      !(above & ~cardsHeld(position, partnerOf(nextSeat(leader)), suit));
  return topsSequence(position, suit, mine) || rightHandHoldsAbove ? highest : lowestBit(tops);
}

using SuitOrder = std::array<int, 4>;

// The suits in the order they are tried for a lead; lengths are the cards each seat still
// holds, need the tricks the leader's side still needs.
SuitOrder rankLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                        int need);

}  // namespace tricklet
