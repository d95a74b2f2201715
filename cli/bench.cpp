#include "cli/bench.h"

#include <chrono>

#include "platform/memory_blocks.h"

namespace tricklet::cli {

namespace {

constexpr int PROGRAM_TABLE_BOUND = 7;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first card of the best value, spades to clubs and the ace down.
CardIndex firstBestCard(const std::vector<CardValue>& values) {
  const CardValue* best = &values.front();
  for (const CardValue& value : values)
    if (value.tricks > best->tricks) best = &value;
  return best->card;
}

}  // namespace

DealBench benchDeal(const CardOwners& owners, int dealNumber) {
  DealBench bench;
  {
    const auto game = makeAnalysisGame();
    const Clock::time_point start = Clock::now();
    bench.outOfMemory |= !solveContractTable(*game, owners, PROGRAM_TABLE_BOUND);
    bench.programTableSeconds = secondsSince(start);
    bench.nodes += game->engine.nodesSearched;
  }

  const auto game = makeAnalysisGame();
  Clock::time_point start = Clock::now();
  bench.outOfMemory |= !computeTrickTable(*game, owners, bench.table);
  bench.fullTableSeconds = secondsSince(start);

  // A contract that varies from deal to deal; then always the first best card.
  startWithoutAnalysis(*game, owners, dealNumber % 5, dealNumber % 4);
  std::vector<CardValue> values;
  for (;;) {
    start = Clock::now();
    if (!computeMoverValues(*game, values)) {
      bench.outOfMemory = true;
      break;
    }
    if (values.empty()) break;
    bench.valuesSeconds.push_back(secondsSince(start));
    playWithoutAnalysis(*game, firstBestCard(values));
  }
  bench.nodes += game->engine.nodesSearched;
  bench.peakTableBytes = game->engine.table.peakBlocks() * BLOCK_SIZE;
  return bench;
}

}  // namespace tricklet::cli
