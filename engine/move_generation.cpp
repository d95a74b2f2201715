#include "engine/move_generation.h"

#include <algorithm>

namespace tricklet {

SuitOrder rankLeadSuits(const SearchPosition& position, const int lengths[4][4], Seat leader) {
  const Seat leftHand = nextSeat(leader);
  const Seat partner = partnerOf(leader);
  const Seat rightHand = nextSeat(partner);
  const bool trumps = position.trumpsActive != 0;
  const auto voidWithTrumps = [&](Seat seat, int suit) {
    return lengths[seat][suit] == 0 && lengths[seat][0] > 0;
  };

  int score[4];
  for (int suit = 0; suit < 4; ++suit) {
    const int maxOpponent = std::max(lengths[leftHand][suit], lengths[rightHand][suit]);
    if (trumps && suit == 0) {
      // Draw trumps when the opponents have some; cash them when partner cannot help.
      if (maxOpponent == 0)
        score[0] = 0;
      else if (lengths[partner][0] == 0)
        score[0] = lengths[leader][0] >= maxOpponent ? 100 : 0;
      else
        score[0] = 50 - maxOpponent + (lengths[partner][0] > 1 ? 2 : 0);
      continue;
    }
    // A master on our side comes first, best in partner's hand as an entry, or partner's
    // ruff; a suit an opponent can ruff after every other. The opponents' lengths tell
    // little.
    score[suit] = 50;
    const SuitMask mine = cardsHeld(position, leader, suit);
    const SuitMask partners = cardsHeld(position, partner, suit);
    const SuitMask theirs =
        cardsHeld(position, leftHand, suit) | cardsHeld(position, rightHand, suit);
    if (holdsTop(mine | partners, theirs))
      score[suit] += holdsTop(partners, mine | theirs) ? 5 : 2;
    else if (trumps && voidWithTrumps(partner, suit))
      score[suit] += 2;
    if (trumps && (voidWithTrumps(leftHand, suit) || voidWithTrumps(rightHand, suit)))
      score[suit] -= 15;
  }

  // Stable insertion sort, highest score first; ties keep the lower suit first.
  SuitOrder order{0, 1, 2, 3};
  for (int n = 3; n >= 1; --n)
    for (int i = n - 1; i < 3 && score[order[i]] < score[order[i + 1]]; ++i)
      std::swap(order[i], order[i + 1]);
  return order;
}

}  // namespace tricklet
