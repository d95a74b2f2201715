// The engine's own view of a position and the small value types every search function
// reports through. All suits here are internal suits: in a trump contract trumps are
// suit 0. The bit helpers are the only way the engine manipulates SuitMasks, so the hot
// code reads as words.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "deal/cards.h"

namespace tricklet {

constexpr SuitMask ALL_RANKS = 0x1FFF;
constexpr SuitMask TOP_RANK_BIT = 0x1000;

// Strains by bit: bit s for the strain s, notrump included.
using StrainSet = unsigned;
constexpr StrainSet ALL_STRAINS = 0x1F;
constexpr StrainSet strainBit(Strain strain) { return StrainSet{1} << strain; }

struct SearchPosition {
  int strainIndex;        // selects the transposition-table trees, nothing else
  int trumpsActive;       // 1 when internal suit 0 is trumps
  SuitMask inPlay[4];     // [internal suit] cards not yet played
  SuitMask holdings[16];  // [seat * 4 + internal suit] cards dealt
};

// The trick in progress, carried by value from node to node.
struct SearchTrick {
  int cardsPlayed;
  int ledSuit;
  Seat winningSeat;
  SuitMask winningRankBit;
  int followersInTrick;
  int trumpsInTrick;
  // By bit, the sides that played the led suit (bit side) and trumps (bit 2 + side); both
  // of each unless the trick was followed card by card from its lead.
  std::uint8_t sidesPlayed = 0xF;
};

// The trick after its lead.
inline SearchTrick afterLead(Seat leader, int suit, SuitMask card) {
  return {1, suit, leader, card, 0, 0, static_cast<std::uint8_t>(1u << sideOf(leader))};
}

// The trick after a card that follows suit; it wins when the trick is unruffed and the card
// beats the winner.
inline SearchTrick afterFollowing(const SearchTrick& trick, Seat mover, SuitMask card) {
  SearchTrick after = trick;
  ++after.cardsPlayed;
  ++after.followersInTrick;
  after.sidesPlayed |= 1u << sideOf(mover);
  if (trick.trumpsInTrick == 0 && card > trick.winningRankBit) {
    after.winningSeat = mover;
    after.winningRankBit = card;
  }
  return after;
}

// The trick after a trump played to another suit: it wins unless it underruffs.
inline SearchTrick afterTrump(const SearchTrick& trick, Seat mover, SuitMask card) {
  SearchTrick after = trick;
  ++after.cardsPlayed;
  ++after.trumpsInTrick;
  after.sidesPlayed |= 4u << sideOf(mover);
  if (trick.trumpsInTrick == 0 || card > trick.winningRankBit) {
    after.winningSeat = mover;
    after.winningRankBit = card;
  }
  return after;
}

// The trick after a discard: only one more card played.
inline SearchTrick afterDiscard(const SearchTrick& trick) {
  SearchTrick after = trick;
  ++after.cardsPlayed;
  return after;
}

// Tricks each side must still take, by Side; they add up to the tricks left + 1.
using Targets = std::array<int, 2>;

// Per suit, (1 << k) - 1: the ranks below k that did not matter to a result.
using IrrelevantRanks = std::array<SuitMask, 4>;

constexpr IrrelevantRanks allIrrelevant() { return {ALL_RANKS, ALL_RANKS, ALL_RANKS, ALL_RANKS}; }

constexpr SuitMask lowestBit(SuitMask x) { return x & (0u - x); }
constexpr SuitMask clearLowestBit(SuitMask x) { return x & (x - 1); }

// x must not be 0.
constexpr SuitMask highestBit(SuitMask x) {
  assert(x != 0);
  return SuitMask{1} << (31 - __builtin_clz(x));
}

// Portable targets have no population-count instruction; a few shifts beat the library call.
constexpr int shiftedBitCount(SuitMask x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return static_cast<int>((x * 0x01010101u) >> 24);
}

// The card counts of every set of one suit: the search counts such sets all the time, and one
// load from a table that stays in the cache is cheaper than the shifts.
struct SuitCounts {
  std::uint8_t count[ALL_RANKS + 1];
};

constexpr SuitCounts makeSuitCounts() {
  SuitCounts counts{};
  for (SuitMask cards = 0; cards <= ALL_RANKS; ++cards)
    counts.count[cards] = static_cast<std::uint8_t>(shiftedBitCount(cards));
  return counts;
}

inline constexpr SuitCounts SUIT_COUNTS = makeSuitCounts();

constexpr int bitCount(SuitMask x) {
  return x <= ALL_RANKS ? SUIT_COUNTS.count[x] : shiftedBitCount(x);
}

// The bit counts of two suits at once: a's in bits 0..4, b's in bits 16..20.
constexpr std::uint32_t bitCountPair(SuitMask a, SuitMask b) {
  std::uint32_t x = a | (b << 16);
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return (x + (x >> 8)) & 0x001F001Fu;
}

// 1 + the index of the highest bit; 0 for 0.
constexpr int bitLength(SuitMask x) { return x ? 32 - __builtin_clz(x) : 0; }

constexpr SuitMask ranksBelow(SuitMask bit) { return bit - 1; }
constexpr SuitMask ranksAbove(SuitMask bit) { return ~(2 * bit - 1); }

// A complete trick's result relies on its winning card staying the highest of its suit
// played to it: those ranks matter.
inline void markTrickWinner(const SearchTrick& trick, IrrelevantRanks& irrelevant) {
  const SuitMask below = ranksBelow(trick.winningRankBit);
  if (trick.trumpsInTrick == 0 && trick.followersInTrick > 0) irrelevant[trick.ledSuit] &= below;
  if (trick.trumpsInTrick >= 2) irrelevant[0] &= below;
}

// A complete trick that is the last one its winner's side needs: only the other side's cards
// could have taken it, so the ranks matter only where that side played the led suit to an
// unruffed trick, or trumped.
inline void markLastNeededTrick(const SearchTrick& trick, IrrelevantRanks& irrelevant) {
  const unsigned loser = 1u - sideOf(trick.winningSeat);
  const SuitMask below = ranksBelow(trick.winningRankBit);
  if (trick.trumpsInTrick == 0 && (trick.sidesPlayed >> loser & 1))
    irrelevant[trick.ledSuit] &= below;
  if (trick.trumpsInTrick > 0 && (trick.sidesPlayed >> (2 + loser) & 1)) irrelevant[0] &= below;
}

// For disjoint sets with a != 0: a holds a card above every card of b.
constexpr bool holdsTop(SuitMask a, SuitMask b) { return a > b; }

// The tricks left, the current one included, with cardsPlayed cards of it gone.
inline int tricksLeft(const SearchPosition& position, int cardsPlayed) {
  return (bitCount(position.inPlay[0]) + bitCount(position.inPlay[1]) +
          bitCount(position.inPlay[2]) + bitCount(position.inPlay[3]) + cardsPlayed) /
         4;
}

// The seat dealt card of suit, read as two bits from the dealt hands: no search through the
// seats, whose branches the machine cannot predict.
inline Seat dealtHolder(const SearchPosition& position, int suit, SuitMask card) {
  const SuitMask* dealt = position.holdings + suit;  // seat s at dealt[4 * s]
  return (((dealt[4] | dealt[12]) & card) ? 1 : 0) | (((dealt[8] | dealt[12]) & card) ? 2 : 0);
}

// The cards of a suit that a seat still holds.
inline SuitMask cardsHeld(const SearchPosition& position, Seat seat, int suit) {
  return position.holdings[seat * 4 + suit] & position.inPlay[suit];
}

// Four bits per seat and suit: the cards each seat holds in each suit, the key of the
// transposition table. Seat t suit s in bits 16t+4s..16t+4s+3 of one word, so that a card
// played or taken back is one subtraction or addition, whichever the seat; the table reads
// it as two halves, westNorthLengths (seats 0 and 1) and eastSouthLengths (seats 2 and 3).
struct LengthSignature {
  std::uint64_t seatLengths;

  std::uint32_t westNorthLengths() const { return static_cast<std::uint32_t>(seatLengths); }
  std::uint32_t eastSouthLengths() const { return static_cast<std::uint32_t>(seatLengths >> 32); }
};

constexpr int lengthShift(Seat seat, int suit) { return 16 * seat + 4 * suit; }

inline LengthSignature lengthSignature(const SearchPosition& position) {
  LengthSignature signature{0};
  for (Seat seat = 0; seat < 4; ++seat) {
    const std::uint32_t suits01 =
        bitCountPair(cardsHeld(position, seat, 0), cardsHeld(position, seat, 1));
    const std::uint32_t suits23 =
        bitCountPair(cardsHeld(position, seat, 2), cardsHeld(position, seat, 3));
    const std::uint64_t fields =
        (suits01 & 0xFF) | (suits01 >> 16) << 4 | (suits23 & 0xFF) << 8 | (suits23 >> 16) << 12;
    signature.seatLengths |= fields << lengthShift(seat, 0);
  }
  return signature;
}

inline int suitLength(const LengthSignature& signature, Seat seat, int suit) {
  return static_cast<int>((signature.seatLengths >> lengthShift(seat, suit)) & 0xF);
}

// The signature's change when seat plays a card of suit, or takes it back.
inline void playFromLengths(LengthSignature& signature, Seat seat, int suit) {
  signature.seatLengths -= std::uint64_t{1} << lengthShift(seat, suit);
}
inline void returnToLengths(LengthSignature& signature, Seat seat, int suit) {
  signature.seatLengths += std::uint64_t{1} << lengthShift(seat, suit);
}

}  // namespace tricklet
