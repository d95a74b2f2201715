// The lead positions at which every sure-trick proof failed, remembered by their exact cards,
// leader and target. The search meets the same lead position again and again, mostly to have
// the table answer it, and the proofs cost far more than a look here. A direct-mapped cache: a
// newer position takes an older one's slot. The key is the whole position, so a slot never answers
// for another position; the holdings and the strain are not in it, so a change of either clears it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

class FailedProofs {
 public:
  // A lead position's key: the four suits' cards in play, each in 13 bits of its own, with
  // the leader and the target of the leader's side (which with the cards gives the other
  // side's) in the bits between. Built from two 64-bit loads of the cards, the hottest part
  // of a look here. Never 0, as a target is at least 1.
  static std::uint64_t keyOf(const SearchPosition& position, Seat leader, int target) {
    return cardsKey(position) | std::uint64_t(leader) << 26 | std::uint64_t(target) << 28;
  }
  // The proofs depend on the strain and on the holdings, which the key leaves out.
  void useFor(bool newHoldings, int strainIndex) {
    if (!newHoldings && strainIndex == strain) return;
    strain = strainIndex;
    std::fill(slots.begin(), slots.end(), 0);
  }
  bool known(std::uint64_t key) const { return slots[slotOf(key)] == key; }
  void remember(std::uint64_t key) { slots[slotOf(key)] = key; }

 private:
  static constexpr int SLOT_BITS = 14;
  // Suits in bits 0..12, 13..25, 32..44 and 45..57 in either byte order.
  static std::uint64_t cardsKey(const SearchPosition& position) {
    static_assert(sizeof position.inPlay == 2 * sizeof(std::uint64_t));
    std::uint64_t pairs[2];
    std::memcpy(pairs, position.inPlay, sizeof pairs);
    return pairs[0] | pairs[1] << 13;
  }
  static std::uint32_t slotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
  }

  int strain = -1;
  // On the heap: engines live on the stack of tests and of the program's start-up. Empty
  // slots hold 0.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(std::size_t{1} << SLOT_BITS);
};

}  // namespace tricklet
