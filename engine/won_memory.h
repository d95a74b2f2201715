// What the won-move memories share: a direct-mapped cache of one small field per key, and the
// lengths that make positions alike.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

// The suit lengths of seat's hand in bits 0..15 and of partner's in bits 16..31: the memories
// count positions alike by the lengths of the side's two hands, which generalises better than
// all four hands' would.
inline std::uint64_t sideHandLengths(LengthSignature lengths, Seat seat) {
  const std::uint64_t hands = lengths.seatLengths >> lengthShift(seat, 0) & 0xFFFF;
  const std::uint64_t partners = lengths.seatLengths >> lengthShift(partnerOf(seat), 0) & 0xFFFF;
  return hands | partners << 16;
}

// A newer key takes an older one's slot. The keys leave the holdings out, so a change of
// holdings must clear the memory. Keys are never 0 and fit in KEY_WIDTH bits; a stored field
// is never 0, which find answers for none.
template <int KEY_WIDTH, int SLOT_BITS>
class DirectMappedMemory {
 public:
  unsigned find(std::uint64_t key) const {
    const std::uint64_t slot = slots[slotOf(key)];
    return (slot & KEY_BITS) == key ? static_cast<unsigned>(slot >> KEY_WIDTH) : 0;
  }
  void remember(std::uint64_t key, unsigned field) {
    assert(key && (key & KEY_BITS) == key && field && field < (1u << (64 - KEY_WIDTH)));
    slots[slotOf(key)] = key | std::uint64_t{field} << KEY_WIDTH;
  }
  void forget() { std::fill(slots.begin(), slots.end(), 0); }

 private:
  static constexpr std::uint64_t KEY_BITS = (std::uint64_t{1} << KEY_WIDTH) - 1;
  static std::uint32_t slotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
  }

  // On the heap: engines live on the stack of tests and of the program's start-up. Empty
  // slots hold 0.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(std::size_t{1} << SLOT_BITS);
};

}  // namespace tricklet
