/*
 * Solves one deal inside a caller's Game and copies the engine's answers out as plain numbers. The
 * two table functions share solveContractTable, which installs the deal with no contract, and
 * copyDeclarerTricks, which turns the leader's view into the declarer's. Card values belong to a
 * position instead, so a contract must be started first, as replayPosition does;
 * computeMoverValues then reads the row of the play index reached. Failure of a search comes back
 * as false.
 */
#include "cli/deal_analysis.h"

#include "engine/engine.h"
#include "play/analysis_worker.h"
#include "play/board_position.h"
#include "play/engine_input.h"
#include "play/play_operations.h"

namespace tricklet::cli {

std::unique_ptr<Game> makeAnalysisGame() {
  auto game = std::make_unique<Game>();
  game->playAnalysis = PlayAnalysis::NONE;
  return game;
}

bool solveContractTable(Game& game, const CardOwners& owners, int bound, StrainSet strains) {
  Engine& engine = game.engine;
  // A deal with nothing played and no contract: nobody declares or moves, and index -1 stands
  // before the first position.
  game.play = PlayState{};
  game.play.declarer = NO_SEAT;
  game.play.toMove = NO_SEAT;
  game.play.contractFromTable = 1;
  game.play.playIndex = -1;
  applyDeal(game.board, engine.table, owners);

  loadEngineInput(engine, game.board, game.play);
  engine.contractTableBound = bound;
  // Cleared before the search because the return value is judged by these flags; a ready flag left
  // at 1 by an earlier deal would pass for this one's success.
  engine.contractTableReady.store(0);
  engine.stopRequested.store(0);
  engine.jobError.store(0);
  computeContractTable(engine, strains);
  // As the worker does at the end of a job: running out of memory also requested a stop.
  engine.stopRequested.store(0);
  return engine.contractTableReady.load() == 1 && engine.jobError.load() == 0;
}

namespace {

// No deal has more than 13 tricks, so this bound never caps.
constexpr int UNCAPPED = 13;

// The declarer's view of the rows of strains, solved uncapped, in their columns of table.
void copyDeclarerTricks(const Game& game, StrainSet strains, TrickTable& table) {
  for (Strain strain = 0; strain < 5; ++strain) {
    if (!(strains & strainBit(strain))) continue;
    // The engine's rows are indexed by the opening leader and count that side's tricks, so the
    // declarer gets the remainder: with 13 cards each and 4 tricks for the leader's side, the
    // entry is 9.
    for (Seat declarer = 0; declarer < 4; ++declarer)
      table.tricks[declarer][strain] =
          game.board.cardsPerHand -
          game.engine.contractTable[strain][openingLeaderOf(declarer)].load();
  }
}

}  // namespace

bool computeTrickTable(Game& game, const CardOwners& owners, TrickTable& table) {
  if (!solveContractTable(game, owners, UNCAPPED)) return false;
  table.cardsPerHand = game.board.cardsPerHand;
  copyDeclarerTricks(game, ALL_STRAINS, table);
  return true;
}

bool computeStrainTricks(Game& game, const CardOwners& owners, Strain strain, TrickTable& table) {
  if (!solveContractTable(game, owners, UNCAPPED, strainBit(strain))) return false;
  copyDeclarerTricks(game, strainBit(strain), table);
  return true;
}

namespace {

// One card by the program's trick rules, the refused ones by their reason.
PlayFault playChecked(Game& game, CardIndex card) {
  // The end of the play is tested first, since a card offered then would otherwise be reported as
  // not held. With both tests passed, a refusal by playCard is put down to suit.
  if (game.play.trickNumber == game.board.cardsPerHand) return PlayFault::PLAY_COMPLETE;
  if (!isCardHeld(game.board, card, game.play.toMove)) return PlayFault::NOT_HELD;
  return playCard(game, card) ? PlayFault::NONE : PlayFault::NOT_FOLLOWING_SUIT;
}

}  // namespace

ReplayOutcome replayPosition(Game& game, const CardOwners& owners, Strain strain, Seat leader,
                             const std::vector<CardIndex>& cards) {
  startWithContract(game, leader, strain, owners);
  for (std::size_t number = 0; number < cards.size(); ++number) {
    const Seat mover = game.play.toMove;
    const PlayFault fault = playChecked(game, cards[number]);
    if (fault != PlayFault::NONE) return {fault, number, mover};
  }
  return {};
}

bool computeCardValues(Game& game) {
  startCardValuesJob(game);
  const Engine& engine = game.engine;
  // Readiness is kept per play index, so values ready for another position do not count.
  return engine.jobError.load() == 0 && engine.valuesReady[game.play.playIndex].load() == 1;
}

bool retryOnceWhenFull(Game& game, const std::function<bool(Game&)>& analyse) {
  if (analyse(game)) return true;
  game.engine.table.clearTranspositionTable();
  return analyse(game);
}

bool computeMoverValues(Game& game, std::vector<CardValue>& values) {
  values.clear();
  if (!computeCardValues(game)) return false;
  const std::atomic<int>* row = game.engine.cardValues[game.play.playIndex];
  // The inner loop ends when rank drops below 0, which needs Rank to be signed.
  for (Suit suit = 0; suit < 4; ++suit)
    for (Rank rank = ACE; rank >= 0; --rank) {
      const CardIndex card = cardOf(suit, rank);
      const int tricks = row[card].load();
      // A negative entry marks a card that may not be played now; 0 is a real value and is kept.
      if (tricks >= 0) values.push_back({card, tricks});
    }
  return true;
}

}  // namespace tricklet::cli
