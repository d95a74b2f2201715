// The lead positions at which every sure-trick proof failed, remembered by their exact cards,
// leader and target. The search meets the same lead position again and again, mostly to have
// the table answer it, and the proofs cost far more than a look here. A direct-mapped cache:
// a newer position takes an older one's slot. The key is the whole position, so a slot never
// answers for another position; the holdings are not in it, so a change of holdings clears it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

class FailedProofs {
 public:
  // The position's key: the four suits' cards in play, each in 13 bits of its own, with
  // the leader, the target of the leader's side (which with the cards gives the other
  // side's), the strain and whether it has trumps in the bits between. Built from two
  // 64-bit loads of the cards, the hottest part of a look here. Never 0, as a target is at
  // least 1.
  static std::uint64_t keyOf(const SearchPosition& position, Seat leader, int target) {
    static_assert(sizeof position.inPlay == 2 * sizeof(std::uint64_t));
    std::uint64_t pairs[2];
    std::memcpy(pairs, position.inPlay, sizeof pairs);
    // Suits in bits 0..12, 13..25, 32..44 and 45..57 in either byte order.
    return pairs[0] | pairs[1] << 13 | std::uint64_t(leader) << 26 | std::uint64_t(target) << 28 |
           std::uint64_t(position.strainIndex) << 58 | std::uint64_t(position.trumpsActive) << 61;
  }

  bool known(std::uint64_t key) const { return slots[slotOf(key)] == key; }
  void remember(std::uint64_t key) { slots[slotOf(key)] = key; }
  void forget() { std::fill(slots.begin(), slots.end(), 0); }

 private:
  static constexpr int SLOT_BITS = 14;
  static std::uint32_t slotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
  }

  // On the heap: engines live on the stack of tests and of the program's start-up. Empty
  // slots hold 0.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(std::size_t{1} << SLOT_BITS);
};

}  // namespace tricklet
