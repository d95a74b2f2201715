// The benchmark behind tricklet-cli bench: for a fixed deal, the program's contract table
// (tricks capped at 7) on a fresh engine, the full table (0..13) on another, and then, with
// that deal's table warm, the card values of every position along a fixed line of play.
// The nodes searched depend on nothing but the search, so their total is its signature.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cli/deal_analysis.h"

namespace tricklet::cli {

struct DealBench {
  bool outOfMemory = false;
  // The capped table agrees with the full one, and every position along the line of play
  // promises the table's result.
  bool consistent = true;
  TrickTable table{};
  double fullTableSeconds = 0;
  double programTableSeconds = 0;
  std::vector<double> valuesSeconds;  // one per position along the line of play
  std::uint64_t nodes = 0;            // every phase
  std::size_t peakTableBytes = 0;     // the full table and the values
};

// dealNumber (from 0) chooses the contract of the line of play.
DealBench benchDeal(const CardOwners& owners, int dealNumber);

}  // namespace tricklet::cli
