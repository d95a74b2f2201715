/*
 * Walks through a recorded play, asking the engine at each position what every playable card is
 * worth and charging the seat with the gap between the best card and the one it chose. The values
 * must be read before playCard moves the position on. The walk ends after the last card, at a
 * claim, or at a missing or illegal card, and the Review keeps what was gathered so far. A fault
 * in the record still returns true; false is left for a failed search.
 */
#include "cli/game_review.h"

#include <algorithm>

#include "cli/deal_analysis.h"
#include "cli/notation.h"
#include "play/board_position.h"
#include "play/play_operations.h"

namespace tricklet::cli {

namespace {

// The declarer's tricks so far.
int declarerTricks(const Game& game, Seat declarer) {
  // Only one side's tricks are counted, so the other side has the rest of the completed ones: 7
  // played with 3 to East-West leaves 4.
  const int eastWest = game.play.eastWestTricks;
  return sideOf(declarer) == WEST_EAST ? eastWest : game.play.trickNumber - eastWest;
}

// A claim ends the play: its total is taken as the result, beside what best play from the
// position of the claim gives. best is the value of the player to move there.
void takeClaim(const Game& game, Seat declarer, int claim, int best, Review& review) {
  const int tricksLeft = game.board.cardsPerHand - game.play.trickNumber;
  // best belongs to the side to move, so it is turned round when a defender moves. With 8 of 13
  // tricks done, 6 of them the declarer's, and a defender's best of 2, the declarer gets 6 + (5 -
  // 2) = 9, at claim trick 9.
  const bool declarerMoves = sideOf(game.play.toMove) == sideOf(declarer);
  review.claimTrick = game.play.trickNumber + 1;
  review.claimDdTricks =
      declarerTricks(game, declarer) + (declarerMoves ? best : tricksLeft - best);
  review.tricks = claim;
}

}  // namespace

bool reviewPlay(Game& game, const RecordedDeal& deal, int claim, Review& review) {
  const Seat leader = openingLeaderOf(deal.declarer);
  const int tricksInDeal = deal.handSize;
  startWithContract(game, leader, deal.strain, deal.owners);
  for (int index = 0; index < 4 * tricksInDeal; ++index) {
    if (!retryOnceWhenFull(game, computeCardValues)) return false;
    const int row = game.play.playIndex;
    const Seat mover = game.play.toMove;
    int best = -1;
    for (CardIndex card = 0; card < 52; ++card)
      best = std::max(best, game.engine.cardValues[row][card].load());
    if (index == 0) review.ddTricks = tricksInDeal - best;  // the leader's side's best
    const CardIndex card = deal.play[index];
    const int trick = game.play.trickNumber + 1;
    // With a claim, the first empty slot is where the play ended, not a gap.
    if (card == NO_CARD && claim >= 0) {
      takeClaim(game, deal.declarer, claim, best, review);
      return true;
    }
    if (card == NO_CARD) {
      // A record that just breaks off is no problem and leaves tricks at -1; only a card recorded
      // after the hole makes it a fault.
      for (int later = index + 1; later < 4 * tricksInDeal; ++later)
        if (deal.play[later] != NO_CARD) {
          review.problem =
              "trick " + std::to_string(trick) + ": " + seatLetter(mover) + "'s card is missing";
          break;
        }
      return true;
    }
    // The row also serves as the legality test: a negative value means the card cannot be played
    // here, and isCardHeld merely picks the wording.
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
  review.tricks = declarerTricks(game, deal.declarer);
  if (claim >= 0) {
    // A claim after the last card: best play can no longer change anything.
    review.claimTrick = tricksInDeal;
    review.claimDdTricks = review.tricks;
    review.tricks = claim;
  }
  return true;
}

std::string contractName(const RecordedDeal& deal) {
  return (deal.level > 0 ? std::to_string(deal.level) : std::string()) + strainName(deal.strain);
}

}  // namespace tricklet::cli
