#include "engine/later_tricks.h"

namespace tricklet {

int trumpLengthTricks(const SearchPosition& position, Seat seat, int target, IrrelevantRanks& out) {
  // Every trump of the side's longer holding falls on a trick of its own, and the other side
  // takes such a trick only by spending a higher trump on it.
  SuitMask longer = cardsHeld(position, seat, 0);
  const SuitMask shorter = cardsHeld(position, partnerOf(seat), 0);
  if (bitCount(shorter) > bitCount(longer)) longer = shorter;
  if (!longer) return 0;
  const SuitMask others =
      cardsHeld(position, nextSeat(seat), 0) | cardsHeld(position, nextSeat(partnerOf(seat)), 0);
  const int length = bitCount(longer);
  if (length - bitCount(others) >= target) {
    out = allIrrelevant();
    return 1;
  }
  const SuitMask lowest = lowestBit(longer);
  if (length - bitCount(others & ranksAbove(lowest)) < target) return 0;
  out = allIrrelevant();
  out[0] = ranksBelow(lowest);
  return 1;
}

int laterTricks(const SearchPosition& position, Seat leader, int target, IrrelevantRanks& out) {
  const bool trumps = position.trumpsActive != 0;
  if (trumps && trumpLengthTricks(position, nextSeat(leader), target, out)) return 1;
  if (target != 1) return 0;
  // The trick about to start goes to the opponents when every suit the leader can lead has
  // its master on their side and partner cannot ruff it. A trump lead is never lost that
  // way unless the opponents hold the top trump, which the defenders' trump count has seen.
  const Seat partner = partnerOf(leader);
  const bool partnerHasTrumps = trumps && cardsHeld(position, partner, 0);
  IrrelevantRanks relevant = allIrrelevant();
  for (int suit = 0; suit < 4; ++suit) {
    const SuitMask leads = cardsHeld(position, leader, suit);
    if (!leads) continue;
    if (trumps && suit == 0) return 0;
    const SuitMask partners = cardsHeld(position, partner, suit);
    const SuitMask theirs = position.inPlay[suit] & ~(leads | partners);
    if (!holdsTop(theirs, leads | partners)) return 0;
    if (partnerHasTrumps && !partners) return 0;
    // Their master must stay above our cards; the ranks below it do not matter.
    relevant[suit] = ranksBelow(highestBit(theirs));
  }
  out = relevant;
  return 1;
}

}  // namespace tricklet
