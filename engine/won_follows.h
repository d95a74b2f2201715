// The suit whose discard last took the side's target from positions like this one, tried
// first by a void hand. Which suit to throw depends on the deal far more than on the cards
// left, so the choice that worked a few tricks ago mostly works again; as with the won leads,
// positions are alike by the mover's and partner's lengths and the target, not by the exact
// cards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

// A direct-mapped cache of one discarded suit per key, -1 for none. The holdings are not in
// the key, so a change of holdings clears it.
class WonFollows {
 public:
  // The strain, the mover, his place in the trick, the led suit, whether his side wins the
  // trick so far and whether it was ruffed, the target of his side, and his and partner's
  // lengths before the discard; trickAfter is the trick after it, a discard changing none of
  // these but the cards played. Never 0.
  static std::uint64_t keyOf(int strainIndex, Seat mover, const SearchTrick& trickAfter, int target,
                             LengthSignature lengths) {
    const bool ownWinner = sideOf(trickAfter.winningSeat) == sideOf(mover);
    const std::uint64_t hands = lengths.seatLengths >> lengthShift(mover, 0) & 0xFFFF;
    const std::uint64_t partners = lengths.seatLengths >> lengthShift(partnerOf(mover), 0) & 0xFFFF;
    return 1 | std::uint64_t(mover) << 1 | std::uint64_t(strainIndex) << 3 |
           std::uint64_t(trickAfter.cardsPlayed - 2) << 6 | std::uint64_t(trickAfter.ledSuit) << 8 |
           std::uint64_t(ownWinner) << 10 | std::uint64_t(trickAfter.trumpsInTrick > 0) << 11 |
           std::uint64_t(target) << 12 | hands << 16 | partners << 32;
  }

  int find(std::uint64_t key) const {
    const std::uint64_t slot = slots[slotOf(key)];
    return (slot & KEY_BITS) == key ? static_cast<int>(slot >> KEY_WIDTH) - 1 : -1;
  }
  void remember(std::uint64_t key, int suit) {
    slots[slotOf(key)] = key | std::uint64_t(suit + 1) << KEY_WIDTH;
  }
  void forget() { std::fill(slots.begin(), slots.end(), 0); }

 private:
  static constexpr int KEY_WIDTH = 48;
  static constexpr std::uint64_t KEY_BITS = (std::uint64_t{1} << KEY_WIDTH) - 1;
  static constexpr int SLOT_BITS = 14;
  static std::uint32_t slotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
  }

  // On the heap, like the won leads'. Empty slots hold 0.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(std::size_t{1} << SLOT_BITS);
};

}  // namespace tricklet
