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

// Two suits side by side in one word, in bits 0..12 and 16..28, so that the group finding
// below works on both at once.
constexpr std::uint32_t LANE_RANKS = ALL_RANKS | ALL_RANKS << 16;

// Each lane's ranks in reverse order.
constexpr std::uint32_t reversedRanks(std::uint32_t x) {
  x = (x >> 1 & 0x55555555u) | (x & 0x55555555u) << 1;
  x = (x >> 2 & 0x33333333u) | (x & 0x33333333u) << 2;
  x = (x >> 4 & 0x0F0F0F0Fu) | (x & 0x0F0F0F0Fu) << 4;
  x = (x >> 8 & 0x00FF00FFu) | (x & 0x00FF00FFu) << 8;
  return x >> 3 & LANE_RANKS;
}

// Per lane, the cards of mine that no other card of mine follows upward before a card of
// separators: a carry runs up through the gaps above each separator (and above the bottom
// edge) to the first card above them, which is such a card when it is mine. A carry ends
// in its lane, whose top bits are never gaps.
constexpr std::uint32_t lowestOfGroups(std::uint32_t mine, std::uint32_t separators) {
  const std::uint32_t gaps = LANE_RANKS & ~(mine | separators);
  const std::uint32_t aboveSeparators = separators << 1 | 0x00010001u;
  return mine & (aboveSeparators | ((gaps + (aboveSeparators & gaps)) & ~gaps));
}

// The groups of mine, separated by the cards of separators (disjoint from mine); the other
// ranks are gaps that separate nothing. Without a loop over the groups, whose branches the
// machine cannot predict: the bottoms by lowestOfGroups, and the tops the same in reverse
// rank order, side by side with them.
constexpr SuitGroups groupsOf(SuitMask mine, SuitMask separators) {
  const std::uint32_t reversed = reversedRanks(mine | separators << 16);
  const std::uint32_t lowest =
      lowestOfGroups(mine | reversed << 16, separators | (reversed & ~ALL_RANKS));
  return {reversedRanks(lowest) >> 16, lowest & ALL_RANKS};
}

// groupsOf for two suits at once.
constexpr void groupsOfPair(SuitMask mine0, SuitMask separators0, SuitMask mine1,
                            SuitMask separators1, SuitGroups& groups0, SuitGroups& groups1) {
  const std::uint32_t mine = mine0 | mine1 << 16, separators = separators0 | separators1 << 16;
  const std::uint32_t bottoms = lowestOfGroups(mine, separators);
  const std::uint32_t tops =
      reversedRanks(lowestOfGroups(reversedRanks(mine), reversedRanks(separators)));
  groups0 = {tops & ALL_RANKS, bottoms & ALL_RANKS};
  groups1 = {tops >> 16, bottoms >> 16};
}

// The groups of seat's cards in suit, separated by the other seats' cards in play and by
// extra (the card that wins the trick so far, or 0).
inline SuitGroups findGroups(const SearchPosition& position, int suit, Seat seat, SuitMask extra) {
  const SuitMask mine = cardsHeld(position, seat, suit);
  return groupsOf(mine, (position.inPlay[suit] & ~mine) | extra);
}

// findGroups for suit 0 with extra0 and for suits 1..3 with no extra.
inline void findGroupsAllSuits(const SearchPosition& position, SuitMask extra0, Seat seat,
                               SuitGroups groups[4]) {
  SuitMask mine[4], separators[4];
  for (int suit = 0; suit < 4; ++suit) {
    mine[suit] = cardsHeld(position, seat, suit);
    separators[suit] = position.inPlay[suit] & ~mine[suit];
  }
  groupsOfPair(mine[0], separators[0] | extra0, mine[1], separators[1], groups[0], groups[1]);
  groupsOfPair(mine[2], separators[2], mine[3], separators[3], groups[2], groups[3]);
}

// The seat's highest card in suit and the next card in play below it are both the seat's:
// leading the top of the sequence drives out a higher card and keeps the rest as winners.
inline bool topsSequence(const SearchPosition& position, int suit, SuitMask mine) {
  const SuitMask lower = position.inPlay[suit] & ranksBelow(highestBit(mine));
  return lower && (highestBit(lower) & mine);
}

// The first card of suit that leader leads in notrump, from the tops of his groups: his master
// or the top of a sequence, else the lowest card. When he and partner both hold cards above the
// opponents', the leader holding no fewer cards than partner leads low: partner's winner goes
// first, so the suit does not block, and the leader's stays for an entry.
inline SuitMask firstNotrumpLead(const SearchPosition& position, int suit, Seat leader,
                                 SuitMask tops) {
  const SuitMask mine = cardsHeld(position, leader, suit);
  const SuitMask partners = cardsHeld(position, partnerOf(leader), suit);
  const SuitMask theirs = position.inPlay[suit] & ~(mine | partners);
  const SuitMask highest = highestBit(tops);
  const bool bothWin = partners && holdsTop(highest, theirs) && holdsTop(partners, theirs);
  if (bothWin && bitCount(mine) >= bitCount(partners)) return lowestBit(tops);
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
// holds, need the tricks the leader's side still needs, ownLastLead the suit the leader led
// to the trick he has just won, or -1.
SuitOrder rankLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                        int need, int ownLastLead = -1);

}  // namespace tricklet
