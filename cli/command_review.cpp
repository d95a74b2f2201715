// tricklet-cli review: the recorded play of a game replayed card by card through the
// program's own play operations, with every card's double-dummy value beside the best value
// its side had at that moment: the cards that cost tricks and each seat's losses.
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/json.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "play/analysis_worker.h"
#include "play/board_position.h"
#include "play/play_operations.h"

namespace tricklet::cli {

namespace {

constexpr Seat JSON_SEAT_ORDER[4] = {NORTH, EAST, SOUTH, WEST};

struct ReviewedCard {
  int trick;  // from 1
  Seat seat;
  CardIndex card;
  int value;  // tricks of the seat's side from this trick on
  int best;
  std::vector<CardIndex> bestCards;
};

struct Review {
  int ddTricks = 0;
  int tricks = -1;         // -1 while the play is not complete; a claim's total after a claim
  int claimTrick = 0;      // from 1: the trick in which the declarer's side claimed
  int claimDdTricks = -1;  // the declarer's double-dummy total at the claim; -1 no claim
  std::vector<ReviewedCard> cards;
  int lost[4] = {};
  std::string problem;  // why the review stopped before the end of the play
};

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

// The declarer's tricks so far.
int declarerTricks(const Game& game, Seat declarer) {
  const int eastWest = game.play.eastWestTricks;
  return sideOf(declarer) == WEST_EAST ? eastWest : game.play.trickNumber - eastWest;
}

// A claim ends the play: its total is taken as the result, beside what best play from the
// position of the claim gives. best is the value of the player to move there.
void takeClaim(const Game& game, Seat declarer, int claim, int best, Review& review) {
  const int tricksLeft = game.board.cardsPerHand - game.play.trickNumber;
  const bool declarerMoves = sideOf(game.play.toMove) == sideOf(declarer);
  review.claimTrick = game.play.trickNumber + 1;
  review.claimDdTricks =
      declarerTricks(game, declarer) + (declarerMoves ? best : tricksLeft - best);
  review.tricks = claim;
}

bool reviewPlay(Game& game, const RecordedDeal& deal, int claim, Review& review) {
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
    if (card == NO_CARD && claim >= 0) {
      takeClaim(game, deal.declarer, claim, best, review);
      return true;
    }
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

std::string cardList(const std::vector<CardIndex>& cards) {
  std::string text;
  for (CardIndex card : cards) text += (text.empty() ? "" : " ") + cardName(card);
  return text;
}

void printJsonReview(std::ostream& out, const GameInput& game, const Review& review) {
  std::ostringstream cards;
  cards << '[';
  for (const ReviewedCard& card : review.cards) {
    if (&card != &review.cards.front()) cards << ',';
    cards << "{\"trick\":" << card.trick << ",\"seat\":\"" << seatLetter(card.seat)
          << "\",\"card\":\"" << cardName(card.card) << "\",\"value\":" << card.value
          << ",\"best\":" << card.best << ",\"cost\":" << card.best - card.value << '}';
  }
  cards << ']';
  std::string lost = "{";
  for (Seat seat : JSON_SEAT_ORDER)
    lost += std::string(lost.size() > 1 ? "," : "") + '"' + seatLetter(seat) +
            "\":" + std::to_string(review.lost[seat]);
  lost += '}';
  JsonObjectWriter object(out);
  object.text("file", game.file).number("game", game.game);
  object.text("contract", contractName(game.deal));
  object.text("declarer", std::string(1, seatLetter(game.deal.declarer)));
  object.number("ddTricks", review.ddTricks);
  if (review.tricks >= 0)
    object.number("tricks", review.tricks);
  else
    object.raw("tricks", "null");
  // "claimCost": the tricks the claim gave away (negative: took) against best play.
  if (review.claimDdTricks >= 0)
    object.number("claim", review.tricks).number("claimCost", review.claimDdTricks - review.tricks);
  object.raw("cards", cards.str()).raw("lost", lost);
  object.close();
  out << '\n';
}

void printTextReview(std::ostream& out, const GameInput& game, const Review& review) {
  out << gamePlace(game) << ": " << contractName(game.deal) << " by "
      << seatLetter(game.deal.declarer) << ": double dummy " << review.ddTricks << ", ";
  if (review.claimDdTricks >= 0)
    out << "taken " << review.tricks << " (claimed in trick " << review.claimTrick << ")\n";
  else if (review.tricks >= 0)
    out << "taken " << review.tricks << '\n';
  else
    out << "play not complete\n";
  for (const ReviewedCard& card : review.cards) {
    if (card.best == card.value) continue;
    out << "  trick " << card.trick << ' ' << seatLetter(card.seat) << ' ' << cardName(card.card)
        << " cost " << card.best - card.value << " (best: " << cardList(card.bestCards) << ")\n";
  }
  const int claimCost = review.claimDdTricks - review.tricks;
  if (review.claimDdTricks >= 0 && claimCost != 0)
    out << "  the claim " << (claimCost > 0 ? "gave away " : "took ") << std::abs(claimCost)
        << " (double dummy " << review.claimDdTricks << ")\n";
  out << "  lost:";
  for (Seat seat : JSON_SEAT_ORDER) out << ' ' << seatLetter(seat) << ' ' << review.lost[seat];
  out << '\n';
}

BatchItemResult reviewItem(const GameInput& game, bool json, AnalysisPool& pool, int worker) {
  BatchItemResult result;
  const std::string place = "tricklet-cli review: " + gamePlace(game) + ": ";
  if (!game.error.empty()) {
    result.err = place + game.error + "\n";
    result.failed = true;
    return result;
  }
  if (game.deal.declarer == NO_SEAT) {
    result.err = place + "no contract recorded; nothing to review\n";
    return result;
  }
  Review review;
  if (!reviewPlay(pool.game(worker), game.deal, game.claim, review)) {
    result.err = place + "out of memory analysing the deal\n";
    result.failed = true;
    return result;
  }
  if (!review.problem.empty()) {
    result.err = place + review.problem + "; the review stops there\n";
    result.failed = true;
  }
  std::ostringstream out;
  if (json) {
    printJsonReview(out, game, review);
  } else {
    printTextReview(out, game, review);
    result.textBlock = true;
  }
  result.out = out.str();
  return result;
}

}  // namespace

int reviewCommand(const ParsedOptions& options, const CommandStreams& streams,
                  std::string& usageError) {
  BatchSettings settings;
  int onlyGame = 0;
  if (!readBatchSettings(options, settings, usageError)) return USAGE_ERROR;
  if (options.has("--game") && !parseBoundedInt(options.value("--game"), 1, 1 << 30, onlyGame))
    usageError = "--game needs a game number from 1";
  else if (options.positional.empty())
    usageError = "no file given";
  if (!usageError.empty()) return USAGE_ERROR;
  std::vector<GameInput> games;
  for (GameInput& game : readGames(options.positional, {}, streams.in, {}))
    if (onlyGame == 0 || game.game == onlyGame || game.game == 0) games.push_back(std::move(game));

  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  const bool json = options.has("--json");
  const bool failed = runBatch(
      games.size(), settings.workers,
      [&](std::size_t item, int worker) { return reviewItem(games[item], json, pool, worker); },
      streams.out, streams.err, streams.showProgress);
  return failed ? 1 : 0;
}

}  // namespace tricklet::cli
