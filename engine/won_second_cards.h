// The second hand's card that last took its side's target after a lead like this one, where
// the usual order of the second hand's cards failed first, tried first: as with the leads, the
// card that wins in one position mostly wins in the next like it, once the card is remembered
// by what it does rather than by its rank. Where the usual order's first card wins nothing is
// remembered: that order needs no help there.
#pragma once

#include <cstdint>

#include "engine/search_types.h"
#include "engine/won_memory.h"

namespace tricklet {

// What the second hand's card does. Following suit: the lowest card, the cheapest above the
// lead, the cheapest above the lead and the third hand's cards, or the highest. Void: the
// lowest ruff or the lowest ruff above the third hand's trumps (the won discards choose a
// suit to throw).
enum SecondCardKind {
  LOWEST_SECOND_CARD,
  CHEAPEST_SECOND_CARD,
  COVER_SECOND_CARD,
  TOP_SECOND_CARD,
  LOWEST_RUFF,
  RUFF_OVER_THIRD
};

class WonSecondCards {
 public:
  // The strain, the second hand, his and partner's lengths, the target of their side, the led
  // suit, whether the second hand is void in it, and eight bits of how the cards of the suit
  // lie around the lead, which the caller chooses. Never 0.
  static std::uint64_t keyOf(int strainIndex, Seat second, LengthSignature lengths, int target,
                             int suit, bool isVoid, unsigned layout) {
    return 1 | std::uint64_t(second) << 1 | std::uint64_t(strainIndex) << 3 |
           std::uint64_t(target) << 6 | std::uint64_t(suit) << 10 | std::uint64_t(isVoid) << 12 |
           sideHandLengths(lengths, second) << 16 | std::uint64_t(layout & 0xFF) << 48;
  }

  // -1 when none is remembered, else a SecondCardKind.
  int find(std::uint64_t key) const { return static_cast<int>(memory.find(key)) - 1; }
  void remember(std::uint64_t key, int kind) { memory.remember(key, kind + 1); }
  void forget() { memory.forget(); }

 private:
  DirectMappedMemory<56, 12> memory;
};

}  // namespace tricklet
