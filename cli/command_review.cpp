// tricklet-cli review: the review of every game's recorded play (game_review.h): the cards
// that cost tricks and each seat's losses.
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/game_review.h"
#include "cli/game_source.h"
#include "cli/json_records.h"
#include "cli/notation.h"
#include "cli/options.h"

namespace tricklet::cli {

namespace {

std::string cardList(const std::vector<CardIndex>& cards) {
  std::string text;
  for (CardIndex card : cards) text += (text.empty() ? "" : " ") + cardName(card);
  return text;
}

void printTextReview(std::ostream& out, const GameInput& game, const Review& review) {
  out << gamePlace(game) << ": " << contractName(game.deal) << " by "
      << seatLetter(game.deal.declarer) << ": double dummy " << review.ddTricks << ", ";
  // A negative count means there is none: claimDdTricks without a claim, tricks when the play was
  // not finished. The claim is tested first because its line also prints tricks.
  if (review.claimDdTricks >= 0)
    out << "taken " << review.tricks << " (claimed in trick " << review.claimTrick << ")\n";
  else if (review.tricks >= 0)
    out << "taken " << review.tricks << '\n';
  else
    out << "play not complete\n";
  for (const ReviewedCard& card : review.cards) {
    // Only cards that lost something are listed. With a best value of 9 and a value of 8, the line
    // says "cost 1" and names the cards that would have kept 9.
    if (card.best == card.value) continue;
    out << "  trick " << card.trick << ' ' << seatLetter(card.seat) << ' ' << cardName(card.card)
        << " cost " << card.best - card.value << " (best: " << cardList(card.bestCards) << ")\n";
  }
  // Meaningful only with a claim, which the next test checks. If double dummy gives 10 tricks and
  // the claim was for 9, the cost is 1 and the claim "gave away 1"; for 11 the cost is -1 and it
  // "took 1".
  const int claimCost = review.claimDdTricks - review.tricks;
  if (review.claimDdTricks >= 0 && claimCost != 0)
    out << "  the claim " << (claimCost > 0 ? "gave away " : "took ") << std::abs(claimCost)
        << " (double dummy " << review.claimDdTricks << ")\n";
  out << "  lost:";
  for (Seat seat : JSON_SEAT_ORDER) out << ' ' << seatLetter(seat) << ' ' << review.lost[seat];
  out << '\n';
}

// Runs on a worker thread's own game from the pool and returns its text instead of printing it, so
// the batch runner does the writing. Each early return leaves out empty and puts a message in err.
BatchItemResult reviewItem(const GameInput& game, bool json, AnalysisPool& pool, int worker) {
  BatchItemResult result;
  const std::string place = "tricklet-cli review: " + gamePlace(game) + ": ";
  if (const std::string refusal = replayRefusal(game); !refusal.empty()) {
    result.err = place + refusal + "\n";
    result.failed = true;
    return result;
  }
  // A game without a declarer gets a message but does not count as a failure, so it leaves the
  // exit status alone.
  if (game.deal.declarer == NO_SEAT) {
    result.err = place + NOTHING_TO_REVIEW + "\n";
    return result;
  }
  Review review;
  if (!reviewPlay(pool.game(worker), game.deal, game.claim, review)) {
    result.err = place + DEAL_OUT_OF_MEMORY + "\n";
    result.failed = true;
    return result;
  }
  // There is no return here: the part of the play reviewed before the problem is still printed,
  // along with the message, and the game counts as failed.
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

int reviewCommand(const ParsedOptions& options, const CommandStreams& streams,
                  std::string& usageError) {
  BatchSettings settings;
  // 0 stands for every game; it cannot clash with --game, which accepts numbers from 1.
  int onlyGame = 0;
  if (!readBatchSettings(options, settings, usageError)) return USAGE_ERROR;
  if (options.has("--game") && !parseBoundedInt(options.value("--game"), 1, 1 << 30, onlyGame))
    usageError = "--game needs a game number from 1";
  else if (options.positional.empty())
    usageError = "no file given";
  if (!usageError.empty()) return USAGE_ERROR;
  std::vector<GameInput> games;
  for (const std::string& file : options.positional) {
    // Files are read one at a time, because --game counts within each file and the message below
    // needs the number of games in that file.
    std::vector<GameInput> fileGames = readGames({file}, {}, streams.in, {});
    // A file that could not be read comes back as a single entry with game number 0, unlike real
    // games, which count from 1.
    const bool fileRead = fileGames.size() != 1 || fileGames.front().game != 0;
    // A missing game becomes an entry with an error, in its file's place in the list. Asking for
    // game 5 of a file with 3 gives "game 5 not found (the file has 3 games)".
    if (onlyGame > 0 && fileRead && onlyGame > static_cast<int>(fileGames.size())) {
      GameInput missing;
      missing.file = file;
      missing.error = "game " + std::to_string(onlyGame) + " not found (the file has " +
                      std::to_string(fileGames.size()) +
                      (fileGames.size() == 1 ? " game)" : " games)");
      games.push_back(std::move(missing));
      continue;
    }
    // Entries numbered 0 pass whatever --game says, or the error of an unreadable file would be
    // lost.
    for (GameInput& game : fileGames)
      if (onlyGame == 0 || game.game == onlyGame || game.game == 0)
        games.push_back(std::move(game));
  }

  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  const bool json = options.has("--json");
  // The work items refer to games and pool by reference, so neither may change or go away before
  // runBatch returns.
  const bool failed = runBatch(
      games.size(), settings.workers,
      [&](std::size_t item, int worker) { return reviewItem(games[item], json, pool, worker); },
      streams.out, streams.err, streams.showProgress);
  return finishOutput(streams, "review", failed ? 1 : 0);
}

}  // namespace tricklet::cli
