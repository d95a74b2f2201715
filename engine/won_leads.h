// The lead that last took its side's target at a table node. The positions of one node share
// the hands' lengths, and the lead that wins in one of them mostly wins in the next, far more
// often than the static order of the suits guesses; it is tried first. Kept apart by how many
// more tricks the side on lead needs than the opponents, as a side that needs more leads
// differently. Four bits a class in the node's padding: the table does not grow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/search_types.h"
#include "engine/transposition_table.h"

namespace tricklet {

// Which of the leader's cards of the suit was led: the usual first lead of the suit, or the
// highest or lowest candidate; the card itself differs from position to position.
enum LeadCardKind { FIRST_LEAD_CARD, HIGHEST_LEAD_CARD, LOWEST_LEAD_CARD };

struct WonLead {
  int suit;  // -1 when none is remembered
  LeadCardKind kind;
};

// The class of the need of side, on lead: the two sides' targets at one node add up to the
// same count, so classes of two steps of the difference, the last for every side that needs
// as many as the opponents or more.
inline int wonLeadClass(const Targets& targets, Side side) {
  return std::clamp((targets[side] - targets[1 - side] + 6) / 2, 0, 3);
}

inline WonLead wonLead(const TtNode* node, int leadClass) {
  const unsigned field = node ? node->wonLeads >> 4 * leadClass & 0xF : 0;
  if (!field) return {-1, FIRST_LEAD_CARD};
  return {static_cast<int>((field - 1) / 3), static_cast<LeadCardKind>((field - 1) % 3)};
}

inline void rememberWonLead(TtNode* node, int leadClass, int suit, LeadCardKind kind) {
  const unsigned shift = 4 * leadClass;
  const unsigned field = 1 + 3 * suit + kind;
  node->wonLeads = static_cast<std::uint16_t>((node->wonLeads & ~(0xFu << shift)) | field << shift);
}

}  // namespace tricklet
