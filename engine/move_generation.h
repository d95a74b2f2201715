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

// Per lane, the cards of mine that no other card of mine follows downward before a card of
// separators: those right under a separator (or the top edge), or under the gaps that run
// down from one. Carries only run upward, so the gaps are filled downward in steps that
// double, each over gaps only; a lane's top bits are never gaps, so no fill leaves its lane.
template <class Lanes>
constexpr Lanes highestOfGroups(Lanes mine, Lanes separators) {
  const Lanes ends = separators | static_cast<Lanes>(0x2000200020002000u);
  // After each step: where a run of 2, 4, 8 gaps starts.
  Lanes gaps = LANE_RANKS<Lanes> & ~(mine | separators);
  Lanes underEnds = ends >> 1 & gaps;
  for (int step = 1; step <= 8; step *= 2) {
    underEnds |= gaps & underEnds >> step;
    gaps &= gaps >> step;
  }
  return mine & (ends | underEnds) >> 1;
}

// The groups of mine, separated by the cards of separators (disjoint from mine); the other
// ranks are gaps that separate nothing. Without a loop over the groups, whose branches the
// machine cannot predict. Inlined everywhere, which the compiler would not choose: the calls
// cost more than the code they spare.
[[gnu::always_inline]] constexpr SuitGroups groupsOf(SuitMask mine, SuitMask separators) {
  return {highestOfGroups(mine, separators), lowestOfGroups(mine, separators)};
}

// Four suits' cards side by side, suit s in lane s.
constexpr std::uint64_t suitLanes(const SuitMask cards[4]) {
  std::uint64_t lanes = 0;
  for (int suit = 0; suit < 4; ++suit) lanes |= laneOf<std::uint64_t>(suit, cards[suit]);
  return lanes;
}

// groupsOf for the four suits at once, in lanes.
constexpr void groupsOfSuits(std::uint64_t mine, std::uint64_t separators, SuitGroups groups[4]) {
  const std::uint64_t tops = highestOfGroups(mine, separators);
  const std::uint64_t bottoms = lowestOfGroups(mine, separators);
  for (int suit = 0; suit < 4; ++suit)
    groups[suit] = {ranksOfLane(suit, tops), ranksOfLane(suit, bottoms)};
}

// The groups of seat's cards in suit, separated by the other seats' cards in play and by
// extra (the card that wins the trick so far, or 0).
inline SuitGroups findGroups(const SearchPosition& position, int suit, Seat seat, SuitMask extra) {
  const SuitMask mine = cardsHeld(position, seat, suit);
  return groupsOf(mine, (position.inPlay[suit] & ~mine) | extra);
}

// A seat's dealt cards in lanes, for findGroupsAllSuits: they stay the same for a whole
// search, which lays them out once.
inline std::uint64_t dealtLanes(const SearchPosition& position, Seat seat) {
  return suitLanes(position.holdings + 4 * seat);
}

// findGroups for suit 0 with extra0 and for suits 1..3 with no extra, dealt the seat's
// dealtLanes. extra0, a card played by another seat, only separates.
inline void findGroupsAllSuits(const SearchPosition& position, std::uint64_t dealt, SuitMask extra0,
                               SuitGroups groups[4]) {
  assert((dealt & extra0) == 0);  // suit 0 is lane 0
  const SuitMask cards[4] = {position.inPlay[0] | extra0, position.inPlay[1], position.inPlay[2],
                             position.inPlay[3]};
  const std::uint64_t inPlay = suitLanes(cards);
  groupsOfSuits(dealt & inPlay, inPlay & ~dealt, groups);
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
