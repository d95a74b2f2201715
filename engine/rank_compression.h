// Rank compression at the start of every trick: each suit's cards in play are replaced by
// the highest cards that keep every seat's length and the order of holders, so that positions
// of one deal that differ only in which cards have gone meet in one table entry. From the top
// down, as a table entry relies on a suit's high cards: their replacements do not depend on
// the low cards under them, so positions that differ only there meet in the entry too. The
// pair is always used around the search of one trick: compress, search, expand.
#pragma once

#include <cstdint>

#include "engine/search_types.h"

namespace tricklet {

// Saves inPlay into save and replaces it by its compressed form.
void compressRanks(SearchPosition& position, SuitMask save[4]);

// The same, remembering every compressed suit: a suit compresses the same way whenever it
// has the same cards in play, as long as the holdings stay the same. The search meets the
// same few hundred holdings per suit millions of times.
class CompressionCache {
 public:
  // Forgets every compressed suit unless position has the holdings of the last call; before
  // each search, so that compressing a trick's position need not compare the holdings.
  // True when the holdings changed.
  bool useHoldings(const SearchPosition& position);
  // position must have the holdings of the last useHoldings.
  void compressRanks(SearchPosition& position, SuitMask save[4]);

 private:
  SuitMask holdings[16] = {};                       // what the entries were computed for
  std::uint16_t compressed[4][ALL_RANKS + 1] = {};  // [suit][cards in play], 0 not yet known
};

// Rewrites irrelevant from the compressed position to the saved one and restores inPlay.
void expandIrrelevantRanks(SearchPosition& position, IrrelevantRanks& irrelevant,
                           const SuitMask save[4]);

}  // namespace tricklet
