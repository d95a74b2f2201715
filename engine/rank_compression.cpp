#include "engine/rank_compression.h"

namespace tricklet {

namespace {

Seat holderOf(const SearchPosition& position, int suit, SuitMask card) {
  Seat seat = 0;
  while (!(position.holdings[seat * 4 + suit] & card)) ++seat;
  return seat;
}

}  // namespace

void compressRanks(SearchPosition& position, SuitMask save[4]) {
  for (int suit = 0; suit < 4; ++suit) {
    save[suit] = position.inPlay[suit];
    SuitMask compressed = 0;
    SuitMask allowed = ALL_RANKS;
    // Each card, lowest first, becomes its holder's lowest dealt card above the previous one.
    for (SuitMask cards = save[suit]; cards; cards = clearLowestBit(cards)) {
      const Seat holder = holderOf(position, suit, lowestBit(cards));
      const SuitMask replacement = lowestBit(position.holdings[holder * 4 + suit] & allowed);
      compressed |= replacement;
      allowed = ranksAbove(replacement);
    }
    position.inPlay[suit] = compressed;
  }
}

void expandIrrelevantRanks(SearchPosition& position, IrrelevantRanks& irrelevant,
                           const SuitMask save[4]) {
  for (int suit = 0; suit < 4; ++suit) {
    // The irrelevant compressed cards are always the lowest ones; the saved suit's cards
    // from the first relevant one upward are what mattered.
    int irrelevantCards = bitCount(irrelevant[suit] & position.inPlay[suit]);
    SuitMask rest = save[suit];
    while (irrelevantCards-- > 0) rest = clearLowestBit(rest);
    if (rest) irrelevant[suit] = ranksBelow(lowestBit(rest));
    position.inPlay[suit] = save[suit];
  }
}

}  // namespace tricklet
