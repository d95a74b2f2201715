// tricklet-cli values: for a deal, a contract's strain and opening leader and the cards played
// so far, the value of every card the player to move may play: the tricks the mover's side
// takes from the current trick (included) to the end if that card is played.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/deal_analysis.h"
#include "cli/json_records.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "cli/record_faults.h"
#include "cli/terminal_text.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

struct Query {
  std::string deal;
  std::string strain;
  std::string leader;
  std::string played;
};

const char* const SUIT_NAMES[4] = {"spade", "heart", "diamond", "club"};

// A message naming what is wrong with the query, or empty when the cards could be played.
std::string replayQuery(Game& game, const Query& query) {
  CardOwners owners;
  DealFault fault;
  if (parsePbnDeal(query.deal.c_str(), owners, fault) == 0)
    return "not a valid PBN deal: '" + echoed(query.deal) + "': " + dealFaultText(fault);
  const Strain strain = parseStrain(query.strain);
  if (strain < 0) return "unknown strain '" + echoed(query.strain) + "' (use S, H, D, C or NT)";
  const Seat leader = parseSeat(query.leader);
  if (leader < 0) return "unknown leader seat '" + echoed(query.leader) + "' (use W, N, E or S)";

  const std::vector<std::string> words = splitWords(query.played);
  std::vector<CardIndex> cards;
  for (const std::string& word : words) {
    cards.push_back(parseCard(word));
    if (cards.back() < 0) return "'" + echoed(word) + "' is not a card (write cards as SA, HT, C2)";
  }
  const ReplayOutcome outcome = replayPosition(game, owners, strain, leader, cards);
  const std::string card = "played card " + std::to_string(outcome.cardNumber + 1) + " (" +
                           (cards.empty() ? "" : words[outcome.cardNumber]) + ")";
  switch (outcome.fault) {
    case PlayFault::NONE:
      return {};
    case PlayFault::PLAY_COMPLETE:
      return card + ": the play is already complete";
    case PlayFault::NOT_HELD:
      return card + ": not held by " + seatLetter(outcome.toMove);
    case PlayFault::NOT_FOLLOWING_SUIT: {
      const PlayState& play = game.play;
      const Suit led = suitOf(play.tricks[play.trickNumber].cards[0]);
      return card + ": does not follow suit; " + seatLetter(outcome.toMove) + " still holds a " +
             SUIT_NAMES[led];
    }
  }
  return {};
}

void printValues(std::ostream& out, bool json, Seat toMove, const std::vector<CardValue>& values) {
  if (json) {
    out << valuesJson(toMove, values) << '\n';
    return;
  }
  out << seatLetter(toMove) << " to move:";
  if (values.empty()) out << " the play is complete";
  for (const CardValue& value : values) out << "  " << cardName(value.card) << ' ' << value.tricks;
  out << '\n';
}

// Answers one query on out, or names what went wrong on err; false when it failed.
bool answerQuery(Game& game, const Query& query, const std::string& where, bool json,
                 const CommandStreams& streams) {
  std::string error = replayQuery(game, query);
  std::vector<CardValue> values;
  if (error.empty() && !computeMoverValues(game, values))
    error = "out of memory analysing the position";
  if (!error.empty()) {
    streams.err << "tricklet-cli values: " << where << error << '\n';
    return false;
  }
  printValues(streams.out, json, game.play.toMove, values);
  streams.out.flush();
  return true;
}

// DEAL|STRAIN|LEADER|PLAYED, the last field optional; false for any other shape.
bool splitQueryLine(const std::string& line, Query& query) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  if (fields.size() < 3 || fields.size() > 4) return false;
  fields.resize(4);
  query = {std::string(trimBlanks(fields[0])), std::string(trimBlanks(fields[1])),
           std::string(trimBlanks(fields[2])), fields[3]};
  return true;
}

}  // namespace

int valuesCommand(const ParsedOptions& options, const CommandStreams& streams,
                  std::string& usageError) {
  const bool batch = options.has("--batch");
  const bool single = options.has("--deal") || options.has("--strain") || options.has("--leader") ||
                      options.has("--played");
  if (batch && single)
    usageError =
        "--batch reads its queries from standard input; it takes no --deal, --strain, "
        "--leader or --played";
  else if (!batch && !(options.has("--deal") && options.has("--strain") && options.has("--leader")))
    usageError = "--deal, --strain and --leader are required";
  if (!usageError.empty()) return USAGE_ERROR;

  const bool json = options.has("--json");
  const auto game = makeAnalysisGame();
  if (!batch) {
    const Query query{std::string(trimBlanks(options.value("--deal"))), options.value("--strain"),
                      options.value("--leader"), options.value("--played")};
    return finishOutput(streams, "values", answerQuery(*game, query, "", json, streams) ? 0 : 1);
  }
  bool failed = false;
  std::string line;
  for (int number = 1; std::getline(streams.in, line); ++number) {
    if (trimBlanks(line).empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    Query query;
    if (!splitQueryLine(line, query)) {
      streams.err << "tricklet-cli values: " << where
                  << "malformed query: expected DEAL|STRAIN|LEADER|PLAYED\n";
      failed = true;
    } else if (!answerQuery(*game, query, where, json, streams)) {
      failed = true;
    }
    if (!streams.out) break;
  }
  return finishOutput(streams, "values", failed ? 1 : 0);
}

}  // namespace tricklet::cli
