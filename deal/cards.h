// The card vocabulary shared by every subsystem: seats, sides, suits, strains, ranks and
// card indices in the program's external numbering, plus the deal as it is installed
// (CardOwners) and the display order of the hands (HandLayout). -1 means "none" throughout.
#pragma once

#include <array>
#include <cstdint>

namespace tricklet {

using Seat = int;  // 0 West, 1 North, 2 East, 3 South; play goes clockwise
constexpr Seat WEST = 0;
constexpr Seat NORTH = 1;
constexpr Seat EAST = 2;
constexpr Seat SOUTH = 3;
constexpr Seat NO_SEAT = -1;

using Side = int;  // seat & 1
constexpr Side WEST_EAST = 0;
constexpr Side NORTH_SOUTH = 1;

using Suit = int;  // the order of a hand text and of a PBN deal
constexpr Suit SPADES = 0;
constexpr Suit HEARTS = 1;
constexpr Suit DIAMONDS = 2;
constexpr Suit CLUBS = 3;

using Strain = int;  // 0..3 the suit of that number is trumps
constexpr Strain NOTRUMP = 4;

using Rank = int;  // 0 the two .. 12 the ace
constexpr Rank TEN = 8;
constexpr Rank ACE = 12;

using CardIndex = int;  // suit * 13 + rank
constexpr CardIndex NO_CARD = -1;

// A set of ranks of one suit: bit r is rank r; only bits 0..12 are used.
using SuitMask = std::uint32_t;

// Owner seat of each CardIndex, -1 for a card that is not part of the deal.
using CardOwners = std::array<int, 52>;

// Seat-major: slot k of seat p is element p * 13 + k; -1 after a seat's cards.
using HandLayout = std::array<int, 52>;

constexpr Seat nextSeat(Seat seat) { return (seat + 1) & 3; }
constexpr Seat partnerOf(Seat seat) { return (seat + 2) & 3; }
constexpr Side sideOf(Seat seat) { return seat & 1; }
// The opening leader sits after the declarer.
constexpr Seat openingLeaderOf(Seat declarer) { return nextSeat(declarer); }
constexpr Seat declarerOf(Seat openingLeader) { return (openingLeader + 3) & 3; }
constexpr Suit suitOf(CardIndex card) { return card / 13; }
constexpr Rank rankOf(CardIndex card) { return card % 13; }
constexpr CardIndex cardOf(Suit suit, Rank rank) { return suit * 13 + rank; }
constexpr SuitMask rankBit(CardIndex card) { return SuitMask{1} << rankOf(card); }

constexpr CardOwners noOwners() {
  CardOwners owners{};
  for (int& owner : owners) owner = NO_SEAT;
  return owners;
}

// The records the program keeps for the loaded deal's display.
struct DealDisplay {
  HandLayout handLayout;
};

// Fills layout from owners in display order: spades, hearts, clubs, diamonds (black and red
// alternate), each from the ace down; the caller guarantees at most 13 cards a seat.
void buildHandLayout(const CardOwners& owners, HandLayout& layout);

}  // namespace tricklet
