#include "engine/rank_compression.h"

#include <cassert>
#include <cstring>

namespace tricklet {

namespace {

SuitMask compressSuit(const SearchPosition& position, int suit) {
  const SuitMask inPlay = position.inPlay[suit];
  const SuitMask held[4] = {position.holdings[suit], position.holdings[4 + suit],
                            position.holdings[8 + suit], position.holdings[12 + suit]};
  // Above the highest dealt card that has gone, every card already is its own replacement.
  const SuitMask gone = (held[0] | held[1] | held[2] | held[3]) & ~inPlay;
  if (!gone) return inPlay;
  const SuitMask highestGone = highestBit(gone);
  const SuitMask kept = inPlay & ranksAbove(highestGone);
  SuitMask compressed = kept;
  SuitMask allowed = kept ? ranksBelow(lowestBit(kept)) : ALL_RANKS;
  // Each further card, highest first, becomes its holder's highest dealt card below the
  // previous replacement.
  for (SuitMask cards = inPlay & ranksBelow(highestGone); cards; cards &= ~highestBit(cards)) {
    const SuitMask card = highestBit(cards);
    const SuitMask holder = (held[0] & card)   ? held[0]
                            : (held[1] & card) ? held[1]
                            : (held[2] & card) ? held[2]
                                               : held[3];
    const SuitMask replacement = highestBit(holder & allowed);
    compressed |= replacement;
    allowed = ranksBelow(replacement);
  }
  return compressed;
}

// Per byte value: its number of cards, and the index of each of them from the lowest up.
struct ByteCards {
  std::uint8_t count[256];
  std::uint8_t index[256][8];
};

constexpr ByteCards makeByteCards() {
  ByteCards table{};
  for (int byte = 0; byte < 256; ++byte)
    for (int bit = 0; bit < 8; ++bit)
      if (byte >> bit & 1) table.index[byte][table.count[byte]++] = static_cast<std::uint8_t>(bit);
  return table;
}

constexpr ByteCards BYTE_CARDS = makeByteCards();

// The card of cards with k cards below it; cards holds more than k. By table, without a loop
// whose length the machine cannot predict.
SuitMask cardAbove(SuitMask cards, unsigned k) {
  const unsigned low = cards & 0xFF, high = cards >> 8;
  const unsigned lowCount = BYTE_CARDS.count[low];
  const unsigned index =
      k < lowCount ? BYTE_CARDS.index[low][k] : 8u + BYTE_CARDS.index[high][(k - lowCount) & 7];
  return SuitMask{1} << index;
}

}  // namespace

void compressRanks(SearchPosition& position, SuitMask save[4]) {
  for (int suit = 0; suit < 4; ++suit) {
    save[suit] = position.inPlay[suit];
    position.inPlay[suit] = compressSuit(position, suit);
  }
}

bool CompressionCache::useHoldings(const SearchPosition& position) {
  if (std::memcmp(holdings, position.holdings, sizeof holdings) == 0) return false;
  std::memcpy(holdings, position.holdings, sizeof holdings);
  std::memset(compressed, 0, sizeof compressed);
  return true;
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
    irrelevant[suit] =
        ranksBelow(compressed == saved ? lowestBit(relevant)
                                       : cardAbove(saved, bitCount(compressed & irrelevant[suit])));
  }
}

}  // namespace tricklet
