#include "cli/game_review.h"

#include <algorithm>

#include "cli/notation.h"
#include "play/analysis_worker.h"
#include "play/board_position.h"
#include "play/play_operations.h"

namespace tricklet::cli {

namespace {

// The values of the position, searched once more on an emptied table if the engine ran out
// of memory.
bool valuesReady(Game& game) {
  Engine& engine = game.engine;
  const int row = game.play.playIndex;
  if (engine.jobError.load() == 0 && engine.valuesReady[row].load() == 1) return true;
  engine.table.clearTranspositionTable();
  startCardValuesJob(game);
  return engine.jobError.load() == 0 && engine.valuesReady[row].load() == 1;
}

}  // namespace

bool reviewPlay(Game& game, const RecordedDeal& deal, Review& review) {
  const Seat leader = nextSeat(deal.declarer);
  const int tricksInDeal = deal.handSize;
  startWithContract(game, leader, deal.strain, deal.owners);
  for (int index = 0; index < 4 * tricksInDeal; ++index) {
    if (!valuesReady(game)) return false;
    const int row = game.play.playIndex;
    const Seat mover = game.play.toMove;
    int best = -1;
    for (CardIndex card = 0; card < 52; ++card)
      best = std::max(best, game.engine.cardValues[row][card].load());
    if (index == 0) review.ddTricks = tricksInDeal - best;  // the leader's side's best
    const CardIndex card = deal.play[index];
    const int trick = game.play.trickNumber + 1;
    if (card == NO_CARD) {
      for (int later = index + 1; later < 4 * tricksInDeal; ++later)
        if (deal.play[later] != NO_CARD) {
          review.problem =
              "trick " + std::to_string(trick) + ": " + seatLetter(mover) + "'s card is missing";
          break;
        }
      return true;
    }
    const int value = game.engine.cardValues[row][card].load();
    if (value < 0) {
      review.problem = "trick " + std::to_string(trick) + ": " + seatLetter(mover) + " plays " +
                       cardName(card) +
                       (isCardHeld(game.board, card, mover) ? ", which does not follow suit"
                                                            : ", which it does not hold");
      return true;
    }
    ReviewedCard reviewed{trick, mover, card, value, best, {}};
    for (CardIndex other = 0; other < 52; ++other)
      if (game.engine.cardValues[row][other].load() == best) reviewed.bestCards.push_back(other);
    review.lost[mover] += best - value;
    review.cards.push_back(std::move(reviewed));
    playCard(game, card);
  }
  const int eastWest = game.play.eastWestTricks;
  review.tricks = sideOf(deal.declarer) == WEST_EAST ? eastWest : tricksInDeal - eastWest;
  return true;
}

std::string contractName(const RecordedDeal& deal) {
  return (deal.level > 0 ? std::to_string(deal.level) : std::string()) + strainName(deal.strain);
}

}  // namespace tricklet::cli
