// Move generation: a seat's cards in a suit split into groups of equivalent cards, and the
// order in which the suits are tried for the opening card of a trick. Only the highest card
// of each group (the tops) is ever tried; the lowest (the bottoms) locates a failed card's
// group for the pruning rule.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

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

// Four suits' cards side by side, suit s in lane s, as they are and in reverse rank order: a
// seat's dealt cards stay the same for a whole search, which lays them out once, so that
// finding its groups only reverses the cards in play.
struct SuitLanes {
  std::uint64_t ranks;
  std::uint64_t reversed;
};

constexpr SuitLanes suitLanes(const SuitMask cards[4]) {
  using Lanes = std::uint64_t;
  Lanes lanes = 0;
  for (int suit = 0; suit < 4; ++suit) lanes |= laneOf<Lanes>(suit, cards[suit]);
  return {lanes, reversedRanks(lanes)};
}

// groupsOf for the four suits at once: mine separated by the other cards of cards, which
// holds mine.
constexpr void groupsOfSuits(SuitLanes mine, SuitLanes cards, SuitGroups groups[4]) {
  using Lanes = std::uint64_t;
  const Lanes bottoms = lowestOfGroups(mine.ranks, cards.ranks & ~mine.ranks);
  const Lanes tops = reversedRanks(lowestOfGroups(mine.reversed, cards.reversed & ~mine.reversed));
  for (int suit = 0; suit < 4; ++suit)
    groups[suit] = {ranksOfLane(suit, tops), ranksOfLane(suit, bottoms)};
}

// The groups of seat's cards in suit, separated by the other seats' cards in play and by
// extra (the card that wins the trick so far, or 0).
inline SuitGroups findGroups(const SearchPosition& position, int suit, Seat seat, SuitMask extra) {
  const SuitMask mine = cardsHeld(position, seat, suit);
  return groupsOf(mine, (position.inPlay[suit] & ~mine) | extra);
}

// A seat's dealt cards for findGroupsAllSuits.
inline SuitLanes dealtLanes(const SearchPosition& position, Seat seat) {
  return suitLanes(position.holdings + 4 * seat);
}

// findGroups for suit 0 with extra0 and for suits 1..3 with no extra, dealt the seat's
// dealtLanes. extra0, a card played by another seat, only separates.
inline void findGroupsAllSuits(const SearchPosition& position, const SuitLanes& dealt,
                               SuitMask extra0, SuitGroups groups[4]) {
  assert((dealt.ranks & extra0) == 0);  // suit 0 is lane 0
  const SuitMask cards[4] = {position.inPlay[0] | extra0, position.inPlay[1], position.inPlay[2],
                             position.inPlay[3]};
  const SuitLanes inPlay = suitLanes(cards);
  groupsOfSuits({dealt.ranks & inPlay.ranks, dealt.reversed & inPlay.reversed}, inPlay, groups);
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
// holds, need the tricks the leader's side still needs, ownLastLead and partnersLastLead the
// suit the leader or his partner led to the trick the leader has just won, or -1.
SuitOrder rankLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                        int need, int ownLastLead = -1, int partnersLastLead = -1);

}  // namespace tricklet
