// The suit whose discard last took the side's target from positions like this one, tried
// first by a void hand. Which suit to throw depends on the deal far more than on the cards
// left, so the choice that worked a few tricks ago mostly works again; as with the won leads,
// positions are alike by the mover's and partner's lengths and the target, not by the exact
// cards.
#pragma once

#include <cstdint>

#include "engine/search_types.h"
#include "engine/won_memory.h"

namespace tricklet {

// One discarded suit per key, -1 for none.
class WonFollows {
 public:
  // The strain, the mover, his place in the trick, the led suit, whether his side wins the
  // trick so far and whether it was ruffed, the target of his side, and his and partner's
  // lengths before the discard; trickAfter is the trick after it, a discard changing none of
  // these but the cards played. Never 0.
  static std::uint64_t keyOf(int strainIndex, Seat mover, const SearchTrick& trickAfter, int target,
                             LengthSignature lengths) {
    const bool ownWinner = sideOf(trickAfter.winningSeat) == sideOf(mover);
    return 1 | std::uint64_t(mover) << 1 | std::uint64_t(strainIndex) << 3 |
           std::uint64_t(trickAfter.cardsPlayed - 2) << 6 | std::uint64_t(trickAfter.ledSuit) << 8 |
           std::uint64_t(ownWinner) << 10 | std::uint64_t(trickAfter.trumpsInTrick > 0) << 11 |
           std::uint64_t(target) << 12 | sideHandLengths(lengths, mover) << 16;
  }

  int find(std::uint64_t key) const { return static_cast<int>(memory.find(key)) - 1; }
  void remember(std::uint64_t key, int suit) { memory.remember(key, suit + 1); }
  void forget() { memory.forget(); }

 private:
  DirectMappedMemory<48, 14> memory;
};

}  // namespace tricklet
