// The lead that last took its side's target from positions like this one, tried first: within
// a deal the lead that wins in one position mostly wins in the next like it, far more often
// than the static order of the suits guesses. Positions are alike when the side on lead holds
// the same lengths in its two hands and needs the same tricks: that generalises better than
// all four hands' lengths would.
#pragma once

#include <cstdint>

#include "engine/search_types.h"
#include "engine/won_memory.h"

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

class WonLeads {
 public:
  // The strain, the leader, his and partner's lengths, the target of their side (which with
  // the lengths gives the opponents'), and the suits the leader, partner or the opponents led
  // to the trick the leader has just won (-1 none), as that suit's continuation often
  // differs. Never 0.
  static std::uint64_t keyOf(int strainIndex, Seat leader, LengthSignature lengths, int target,
                             int ownLastLead, int partnersLastLead, int opponentsLastLead) {
    return 1 | std::uint64_t(leader) << 1 | std::uint64_t(strainIndex) << 3 |
           std::uint64_t(target) << 6 | std::uint64_t(ownLastLead + 1) << 10 |
           std::uint64_t(partnersLastLead + 1) << 13 | sideHandLengths(lengths, leader) << 16 |
           std::uint64_t(opponentsLastLead + 1) << 48;
  }

  WonLead find(std::uint64_t key) const { return wonLeadOfField(memory.find(key)); }
  void remember(std::uint64_t key, int suit, LeadCardKind kind) {
    memory.remember(key, wonLeadField(suit, kind));
  }
  void forget() { memory.forget(); }

 private:
  DirectMappedMemory<51, 14> memory;
};

}  // namespace tricklet
