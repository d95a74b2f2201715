// tricklet-cli review: the recorded play of a game replayed card by card through the
// program's own play operations, with every card's double-dummy value beside the best value
// its side had at that moment: the cards that cost tricks and each seat's losses.
#include <iostream>
#include <sstream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/json.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "platform/console.h"
#include "play/analysis_worker.h"
#include "play/board_position.h"
#include "play/play_operations.h"

namespace tricklet::cli {

namespace {

constexpr const char* REVIEW_USAGE =
    "usage: tricklet-cli review [--json] [--game N] [-j N] [--tt-mb N] FILE...\n"
    "  Replays the recorded play of every game with a contract (FILE - for standard input)\n"
    "  and gives each card's value beside the best one its side had.\n";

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
  int tricks = -1;  // -1 while the play is not complete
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
  object.raw("cards", cards.str()).raw("lost", lost);
  object.close();
  out << '\n';
}

void printTextReview(std::ostream& out, const GameInput& game, const Review& review) {
  out << gamePlace(game) << ": " << contractName(game.deal) << " by "
      << seatLetter(game.deal.declarer) << ": double dummy " << review.ddTricks << ", ";
  if (review.tricks >= 0)
    out << "taken " << review.tricks << '\n';
  else
    out << "play not complete\n";
  for (const ReviewedCard& card : review.cards) {
    if (card.best == card.value) continue;
    out << "  trick " << card.trick << ' ' << seatLetter(card.seat) << ' ' << cardName(card.card)
        << " cost " << card.best - card.value << " (best: " << cardList(card.bestCards) << ")\n";
  }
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
  if (!game.recordError.empty()) {
    result.err = place + game.recordError + "\n";
    result.failed = true;
    return result;
  }
  if (game.deal.declarer == NO_SEAT) {
    result.err = place + "no contract recorded; nothing to review\n";
    return result;
  }
  Review review;
  if (!reviewPlay(pool.game(worker), game.deal, review)) {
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

int runReview(const Arguments& arguments, const CommandStreams& streams) {
  std::vector<OptionSpec> specs = {{"--json", false}, {"--game", true}};
  addBatchOptionSpecs(specs);
  ParsedOptions options;
  BatchSettings settings;
  std::string error;
  int onlyGame = 0;
  if (parseOptions(arguments, specs, options, error) &&
      readBatchSettings(options, settings, error)) {
    if (options.has("--game") && !parseBoundedInt(options.value("--game"), 1, 1 << 30, onlyGame))
      error = "--game needs a game number from 1";
    else if (options.positional.empty())
      error = "no file given";
  }
  if (!error.empty()) {
    streams.err << "tricklet-cli review: " << error << '\n' << REVIEW_USAGE;
    return 2;
  }
  std::vector<GameInput> games;
  for (const std::string& file : options.positional) {
    std::vector<GameInput> fileGames = readGames({file}, {}, streams.in, {});
    const bool fileRead = fileGames.size() != 1 || fileGames.front().game != 0;
    if (onlyGame > 0 && fileRead && onlyGame > static_cast<int>(fileGames.size())) {
      GameInput missing;
      missing.file = file;
      missing.error = "game " + std::to_string(onlyGame) + " not found (the file has " +
                      std::to_string(fileGames.size()) +
                      (fileGames.size() == 1 ? " game)" : " games)");
      games.push_back(std::move(missing));
      continue;
    }
    for (GameInput& game : fileGames)
      if (onlyGame == 0 || game.game == onlyGame || game.game == 0)
        games.push_back(std::move(game));
  }

  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  const bool json = options.has("--json");
  const bool failed = runBatch(
      games.size(), settings.workers,
      [&](std::size_t item, int worker) { return reviewItem(games[item], json, pool, worker); },
      streams.out, streams.err, streams.showProgress);
  return finishOutput(streams, "review", failed ? 1 : 0);
}

int reviewCommand(const Arguments& arguments) {
  return runReview(arguments, {std::cin, std::cout, std::cerr, standardErrorIsTerminal()});
}

}  // namespace tricklet::cli
