// The lead that last took its side's target from positions like this one, tried first: within
// a deal the lead that wins in one position mostly wins in the next like it, far more often
// than the static order of the suits guesses. Positions are alike when the side on lead holds
// the same lengths in its two hands and needs the same tricks: that generalises better than
// all four hands' lengths would.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

// Which of the leader's cards of the suit was led: the usual first lead of the suit, the
// highest or lowest candidate, or the highest but the usual first lead; the card itself
// differs from position to position.
enum LeadCardKind { FIRST_LEAD_CARD, HIGHEST_LEAD_CARD, LOWEST_LEAD_CARD, NEXT_LEAD_CARD };

struct WonLead {
  int suit;  // -1 when none is remembered
  LeadCardKind kind;
};

// A lead in five bits, 0 for none.
inline unsigned wonLeadField(int suit, LeadCardKind kind) { return 1 + 4 * suit + kind; }
inline WonLead wonLeadOfField(unsigned field) {
  if (!field) return {-1, FIRST_LEAD_CARD};
  return {static_cast<int>((field - 1) / 4), static_cast<LeadCardKind>((field - 1) % 4)};
}

// A direct-mapped cache: a newer key takes an older one's slot. The holdings are not in the
// key, so a change of holdings clears it.
class WonLeads {
 public:
  // The strain, the leader, his and partner's lengths, the target of their side (which with
  // the lengths gives the opponents'), and the suits the leader, partner or the opponents led
  // to the trick the leader has just won (-1 none), as that suit's continuation often
  // differs. Never 0.
  static std::uint64_t keyOf(int strainIndex, Seat leader, LengthSignature lengths, int target,
                             int ownLastLead, int partnersLastLead, int opponentsLastLead) {
    const std::uint64_t hands = lengths.seatLengths >> lengthShift(leader, 0) & 0xFFFF;
    const std::uint64_t partners =
        lengths.seatLengths >> lengthShift(partnerOf(leader), 0) & 0xFFFF;
    return 1 | std::uint64_t(leader) << 1 | std::uint64_t(strainIndex) << 3 |
           std::uint64_t(target) << 6 | std::uint64_t(ownLastLead + 1) << 10 |
           std::uint64_t(partnersLastLead + 1) << 13 | hands << 16 | partners << 32 |
           std::uint64_t(opponentsLastLead + 1) << 48;
  }

  WonLead find(std::uint64_t key) const {
    const std::uint64_t slot = slots[slotOf(key)];
    return wonLeadOfField((slot & KEY_BITS) == key ? static_cast<unsigned>(slot >> KEY_WIDTH) : 0);
  }
  void remember(std::uint64_t key, int suit, LeadCardKind kind) {
    slots[slotOf(key)] = key | std::uint64_t{wonLeadField(suit, kind)} << KEY_WIDTH;
  }
  void forget() { std::fill(slots.begin(), slots.end(), 0); }

 private:
  static constexpr int KEY_WIDTH = 51;
  static constexpr std::uint64_t KEY_BITS = (std::uint64_t{1} << KEY_WIDTH) - 1;
  static constexpr int SLOT_BITS = 14;
  static std::uint32_t slotOf(std::uint64_t key) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15u) >> (64 - SLOT_BITS));
  }

  // On the heap: engines live on the stack of tests and of the program's start-up. Empty
  // slots hold 0.
  std::vector<std::uint64_t> slots = std::vector<std::uint64_t>(std::size_t{1} << SLOT_BITS);
};

}  // namespace tricklet
