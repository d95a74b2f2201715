// tricklet-cli review: the recorded play of a game replayed card by card through the
// program's own play operations, with every card's double-dummy value beside the best value
// its side had at that moment: the cards that cost tricks and each seat's losses.
#include <iostream>
#include <sstream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/commands.h"
#include "cli/game_review.h"
#include "cli/game_source.h"
#include "cli/json_records.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "platform/console.h"

namespace tricklet::cli {

namespace {

constexpr const char* REVIEW_USAGE =
    "usage: tricklet-cli review [--json] [--game N] [-j N] [--tt-mb N] FILE...\n"
    "  Replays the recorded play of every game with a contract (FILE - for standard input)\n"
    "  and gives each card's value beside the best one its side had.\n";

// The losses are listed clockwise from North, as in the JSON.
constexpr Seat LOST_ORDER[4] = {NORTH, EAST, SOUTH, WEST};

std::string cardList(const std::vector<CardIndex>& cards) {
  std::string text;
  for (CardIndex card : cards) text += (text.empty() ? "" : " ") + cardName(card);
  return text;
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
  for (Seat seat : LOST_ORDER) out << ' ' << seatLetter(seat) << ' ' << review.lost[seat];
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
    result.err = place + NOTHING_TO_REVIEW + "\n";
    return result;
  }
  Review review;
  if (!reviewPlay(pool.game(worker), game.deal, review)) {
    result.err = place + DEAL_OUT_OF_MEMORY + "\n";
    result.failed = true;
    return result;
  }
  if (!review.problem.empty()) {
    result.err = place + review.problem + REVIEW_STOPS + "\n";
    result.failed = true;
  }
  std::ostringstream out;
  if (json) {
    out << reviewJson(game, review) << '\n';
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

int reviewCommand(const Arguments& arguments) {
  return runReview(arguments, {std::cin, std::cout, std::cerr, standardErrorIsTerminal()});
}

}  // namespace tricklet::cli
