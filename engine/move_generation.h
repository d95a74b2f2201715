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

// Suits side by side in one word, suit s in bits 16s..16s+12, so that the group finding
// below works on them all at once: two suits in 32 bits, four in 64.
template <class Lanes>
constexpr Lanes LANE_RANKS = static_cast<Lanes>(0x1FFF1FFF1FFF1FFFu);

template <class Lanes>
constexpr Lanes laneOf(int suit, SuitMask ranks) {
  return static_cast<Lanes>(Lanes{ranks} << 16 * suit);
}
template <class Lanes>
constexpr SuitMask ranksOfLane(int suit, Lanes lanes) {
  return static_cast<SuitMask>(lanes >> 16 * suit) & ALL_RANKS;
}

// Each lane's ranks in reverse order, the lanes themselves too (a byte swap is one
// instruction): lane s goes to the last lane but s, which lane-wise work does not mind as
// long as a second reversal puts it back.
template <class Lanes>
constexpr Lanes reversedRanks(Lanes x) {
  constexpr auto pattern = [](std::uint64_t bits) { return static_cast<Lanes>(bits); };
  x = (x >> 1 & pattern(0x5555555555555555u)) | (x & pattern(0x5555555555555555u)) << 1;
  x = (x >> 2 & pattern(0x3333333333333333u)) | (x & pattern(0x3333333333333333u)) << 2;
  x = (x >> 4 & pattern(0x0F0F0F0F0F0F0F0Fu)) | (x & pattern(0x0F0F0F0F0F0F0F0Fu)) << 4;
  if constexpr (sizeof(Lanes) == 8)
    x = __builtin_bswap64(x);
  else
    x = __builtin_bswap32(x);
  return x >> 3 & LANE_RANKS<Lanes>;
}

// Per lane, the cards of mine that no other card of mine follows upward before a card of
// separators: a carry runs up through the gaps above each separator (and above the bottom
// edge) to the first card above them, which is such a card when it is mine. A carry ends
// in its lane, whose top bits are never gaps.
template <class Lanes>
constexpr Lanes lowestOfGroups(Lanes mine, Lanes separators) {
  const Lanes gaps = LANE_RANKS<Lanes> & ~(mine | separators);
  const Lanes aboveSeparators = separators << 1 | static_cast<Lanes>(0x0001000100010001u);
  return mine & (aboveSeparators | ((gaps + (aboveSeparators & gaps)) & ~gaps));
}

// The groups of mine, separated by the cards of separators (disjoint from mine); the other
// ranks are gaps that separate nothing. Without a loop over the groups, whose branches the
// machine cannot predict: the bottoms by lowestOfGroups, and the tops the same in reverse
// rank order. Mine and the separators are reversed at once in two lanes, which swap, and
// then go beside the unreversed ones.
constexpr SuitGroups groupsOf(SuitMask mine, SuitMask separators) {
  using Lanes = std::uint32_t;
  const Lanes reversed = reversedRanks(laneOf<Lanes>(0, mine) | laneOf<Lanes>(1, separators));
  const Lanes reversedMine = reversed & laneOf<Lanes>(1, ALL_RANKS);
  const Lanes reversedSeparators = laneOf<Lanes>(1, ranksOfLane(0, reversed));
  const Lanes lowest = lowestOfGroups(mine | reversedMine, separators | reversedSeparators);
  return {ranksOfLane(0, reversedRanks(lowest)), ranksOfLane(0, lowest)};
}

// groupsOf for the four suits at once.
constexpr void groupsOfSuits(const SuitMask mine[4], const SuitMask separators[4],
                             SuitGroups groups[4]) {
  using Lanes = std::uint64_t;
  Lanes mineLanes = 0, separatorLanes = 0;
  for (int suit = 0; suit < 4; ++suit) {
    mineLanes |= laneOf<Lanes>(suit, mine[suit]);
    separatorLanes |= laneOf<Lanes>(suit, separators[suit]);
  }
  const Lanes bottoms = lowestOfGroups(mineLanes, separatorLanes);
  const Lanes tops =
      reversedRanks(lowestOfGroups(reversedRanks(mineLanes), reversedRanks(separatorLanes)));
  for (int suit = 0; suit < 4; ++suit)
    groups[suit] = {ranksOfLane(suit, tops), ranksOfLane(suit, bottoms)};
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
  separators[0] |= extra0;
  groupsOfSuits(mine, separators, groups);
}

// The seat's highest card in suit and the next card in play below it are both the seat's:
// leading the top of the sequence drives out a higher card and keeps the rest as winners.
inline bool topsSequence(const SearchPosition& position, int suit, SuitMask mine) {
  const SuitMask lower = position.inPlay[suit] & ranksBelow(highestBit(mine));
  return lower && (highestBit(lower) & mine);
}

// The first card of suit that leader leads in notrump, from the tops of his groups: his master
// or the top of a sequence, or his highest of three or more cards that partner is void in,
// else the lowest card. When he and partner both hold cards above the opponents', the leader
// holding no fewer cards than partner leads low: partner's winner goes first, so the suit does
// not block, and the leader's stays for an entry.
inline SuitMask firstNotrumpLead(const SearchPosition& position, int suit, Seat leader,
                                 SuitMask tops) {
  const SuitMask mine = cardsHeld(position, leader, suit);
  const SuitMask partners = cardsHeld(position, partnerOf(leader), suit);
  const SuitMask theirs = position.inPlay[suit] & ~(mine | partners);
  const SuitMask highest = highestBit(tops);
  const bool bothWin = partners && holdsTop(highest, theirs) && holdsTop(partners, theirs);
  if (bothWin && bitCount(mine) >= bitCount(partners)) return lowestBit(tops);
  // Partner void: none of his cards wins or unblocks the suit, and a low card hands the
  // opponents a cheap trick. From three or more the highest drives out their cards above it
  // and sets up the rest.
  if (!partners && bitCount(mine) >= 3) return highest;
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
// holds, need the tricks the leader's side still needs, ownLastLead and partnersLastLead the
// suit the leader or his partner led to the trick the leader has just won, or -1.
SuitOrder rankLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                        int need, int ownLastLead = -1, int partnersLastLead = -1);

}  // namespace tricklet
