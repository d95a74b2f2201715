#include "engine/rank_compression.h"

#include <cassert>
#include <cstring>

namespace tricklet {

namespace {

SuitMask compressSuit(const SearchPosition& position, int suit) {
  const SuitMask inPlay = position.inPlay[suit];
  const SuitMask held[4] = {position.holdings[suit], position.holdings[4 + suit],
                            position.holdings[8 + suit], position.holdings[12 + suit]};
  // Below the lowest dealt card that has gone, every card already is its own replacement.
  const SuitMask gone = (held[0] | held[1] | held[2] | held[3]) & ~inPlay;
  if (!gone) return inPlay;
  const SuitMask kept = ranksBelow(lowestBit(gone));
  SuitMask compressed = inPlay & kept;
  SuitMask allowed = ~kept;
  // Each further card, lowest first, becomes its holder's lowest dealt card above the
  // previous replacement.
  for (SuitMask cards = inPlay & ~kept; cards; cards = clearLowestBit(cards)) {
    const SuitMask card = lowestBit(cards);
    const SuitMask holder = (held[0] & card)   ? held[0]
                            : (held[1] & card) ? held[1]
                            : (held[2] & card) ? held[2]
                                               : held[3];
    const SuitMask replacement = lowestBit(holder & allowed);
    compressed |= replacement;
    allowed = ranksAbove(replacement);
  }
  return compressed;
}

}  // namespace

void compressRanks(SearchPosition& position, SuitMask save[4]) {
  for (int suit = 0; suit < 4; ++suit) {
    save[suit] = position.inPlay[suit];
    position.inPlay[suit] = compressSuit(position, suit);
  }
}

void CompressionCache::useHoldings(const SearchPosition& position) {
  if (std::memcmp(holdings, position.holdings, sizeof holdings) == 0) return;
  std::memcpy(holdings, position.holdings, sizeof holdings);
  std::memset(compressed, 0, sizeof compressed);
}

void CompressionCache::compressRanks(SearchPosition& position, SuitMask save[4]) {
  assert(std::memcmp(holdings, position.holdings, sizeof holdings) == 0);
  for (int suit = 0; suit < 4; ++suit) {
    const SuitMask inPlay = position.inPlay[suit];
    save[suit] = inPlay;
    if (!inPlay) continue;
    std::uint16_t& known = compressed[suit][inPlay];
    if (!known) known = static_cast<std::uint16_t>(compressSuit(position, suit));
    position.inPlay[suit] = known;
  }
}

void expandIrrelevantRanks(SearchPosition& position, IrrelevantRanks& irrelevant,
                           const SuitMask save[4]) {
  for (int suit = 0; suit < 4; ++suit) {
    const SuitMask compressed = position.inPlay[suit];
    const SuitMask saved = save[suit];
    position.inPlay[suit] = saved;
    // The irrelevant compressed cards are always the lowest ones; the saved suit's cards
    // from the first relevant one upward are what mattered. With every card irrelevant the
    // entry stays as it is.
    const SuitMask relevant = compressed & ~irrelevant[suit];
    if (!relevant) continue;
    SuitMask rest = relevant;
    if (compressed != saved) {
      rest = saved;
      for (int k = bitCount(compressed & irrelevant[suit]); k > 0; --k) rest = clearLowestBit(rest);
    }
    irrelevant[suit] = ranksBelow(lowestBit(rest));
  }
}

}  // namespace tricklet
