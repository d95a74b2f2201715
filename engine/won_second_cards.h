// The second hand's card that last took its side's target after a lead like this one, where
// the usual order of the second hand's cards failed first, tried first: as with the leads, the
// card that wins in one position mostly wins in the next like it, once the card is remembered
// by what it does rather than by its rank. Where the usual order's first card wins nothing is
// remembered: that order needs no help there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

// What the second hand's card does. Following suit: the lowest card, the cheapest above the
// lead, the cheapest above the lead and the third hand's cards, or the highest. Void: the
// lowest ruff, the lowest ruff above the third hand's trumps, or the lowest card of a suit,
// DISCARD_OF_SUIT + suit (in notrump any suit).
enum SecondCardKind {
  LOWEST_SECOND_CARD,
  CHEAPEST_SECOND_CARD,
  COVER_SECOND_CARD,
  TOP_SECOND_CARD,
  LOWEST_RUFF,
  RUFF_OVER_THIRD,
  DISCARD_OF_SUIT
};

// A direct-mapped cache: a newer key takes an older one's slot. The holdings are not in the
// key, so a change of holdings clears it.
class WonSecondCards {
 public:
  // The strain, the second hand, his and partner's lengths, the target of their side, the led
  // suit, whether the second hand is void in it, and eight bits of how the cards of the suit
  // lie around the lead, which the caller chooses. Never 0.
  static std::uint64_t keyOf(int strainIndex, Seat second, LengthSignature lengths, int target,
                             int suit, bool isVoid, unsigned layout) {
    const std::uint64_t hands = lengths.seatLengths >> lengthShift(second, 0) & 0xFFFF;
    const std::uint64_t partners =
        lengths.seatLengths >> lengthShift(partnerOf(second), 0) & 0xFFFF;
    return 1 | std::uint64_t(second) << 1 | std::uint64_t(strainIndex) << 3 |
           std::uint64_t(target) << 6 | std::uint64_t(suit) << 10 | std::uint64_t(isVoid) << 12 |
           hands << 16 | partners << 32 | std::uint64_t(layout & 0xFF) << 48;
  }

  // -1 when none is remembered, else a SecondCardKind.
  int find(std::uint64_t key) const {
    const std::uint64_t slot = slots[slotOf(key)];
    return (slot & KEY_BITS) == key ? static_cast<int>(slot >> KEY_WIDTH) - 1 : -1;
  }
  void remember(std::uint64_t key, int kind) {
    slots[slotOf(key)] = key | std::uint64_t(kind + 1) << KEY_WIDTH;
  }
  void forget() { std::fill(slots.begin(), slots.end(), 0); }

 private:
  static constexpr int KEY_WIDTH = 56;
  static constexpr std::uint64_t KEY_BITS = (std::uint64_t{1} << KEY_WIDTH) - 1;
  static constexpr int SLOT_BITS = 12;
  static std::uint32_t slotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
  }

  // On the heap: engines live on the stack of tests and of the program's start-up. Empty
  // slots hold 0.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(std::size_t{1} << SLOT_BITS);
};

}  // namespace tricklet
