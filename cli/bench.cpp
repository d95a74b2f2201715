#include "cli/bench.h"

#include <algorithm>
#include <chrono>

#include "platform/memory_blocks.h"
#include "play/play_operations.h"

namespace tricklet::cli {

namespace {

constexpr int PROGRAM_TABLE_BOUND = 7;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first card of the best value, spades to clubs and the ace down.
const CardValue& firstBest(const std::vector<CardValue>& values) {
  const CardValue* best = &values.front();
  for (const CardValue& value : values)
    if (value.tricks > best->tricks) best = &value;
  return *best;
}

// North-South's tricks at the end if everybody plays best from the current position.
int northSouthResult(const Game& game, int bestValue) {
  const PlayState& play = game.play;
  const int northSouthWon = play.trickNumber - play.eastWestTricks;
  const int left = game.board.cardsPerHand - play.trickNumber;
  return northSouthWon + (sideOf(play.toMove) == NORTH_SOUTH ? bestValue : left - bestValue);
}

}  // namespace

DealBench benchDeal(const CardOwners& owners, int dealNumber) {
  DealBench bench;
  const auto programGame = makeAnalysisGame();
  Clock::time_point start = Clock::now();
  bench.outOfMemory |= !solveContractTable(*programGame, owners, PROGRAM_TABLE_BOUND);
  bench.programTableSeconds = secondsSince(start);
  bench.nodes += programGame->engine.nodesSearched;

  const auto game = makeAnalysisGame();
  start = Clock::now();
  bench.outOfMemory |= !computeTrickTable(*game, owners, bench.table);
  bench.fullTableSeconds = secondsSince(start);
  const int tricks = bench.table.cardsPerHand;
  for (Seat leader = 0; leader < 4; ++leader)
    for (Strain strain = 0; strain < 5; ++strain) {
      const int leaderTricks = tricks - bench.table.tricks[declarerOf(leader)][strain];
      bench.consistent &= programGame->engine.contractTable[strain][leader].load() ==
                          std::min(leaderTricks, PROGRAM_TABLE_BOUND);
    }

  // A contract that varies from deal to deal, then always the first best card: every
  // position along the line must promise the result the table gave.
  const Strain strain = dealNumber % 5;
  const Seat leader = dealNumber % 4;
  const int declarerTricks = bench.table.tricks[declarerOf(leader)][strain];
  const int promised = sideOf(leader) == NORTH_SOUTH ? tricks - declarerTricks : declarerTricks;
  startWithContract(*game, leader, strain, owners);
  std::vector<CardValue> values;
  for (;;) {
    start = Clock::now();
    if (!computeMoverValues(*game, values)) {
      bench.outOfMemory = true;
      break;
    }
    if (values.empty()) break;
    bench.valuesSeconds.push_back(secondsSince(start));
    const CardValue& best = firstBest(values);
    bench.consistent &= northSouthResult(*game, best.tricks) == promised;
    playCard(*game, best.card);
  }
  bench.nodes += game->engine.nodesSearched;
  bench.peakTableBytes = game->engine.table.peakBlocks() * BLOCK_SIZE;
  return bench;
}

}  // namespace tricklet::cli
