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
#include "cli/values_query.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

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
bool answerQuery(Game& game, const ValuesQuery& query, const std::string& where, bool json,
                 const CommandStreams& streams) {
  std::string error = replayQuery(game, query);
  std::vector<CardValue> values;
  if (error.empty() && !computeMoverValues(game, values)) error = POSITION_OUT_OF_MEMORY;
  if (!error.empty()) {
    streams.err << "tricklet-cli values: " << where << error << '\n';
    return false;
  }
  printValues(streams.out, json, game.play.toMove, values);
  streams.out.flush();
  return true;
}

// DEAL|STRAIN|LEADER|PLAYED, the last field optional; false for any other shape.
bool splitQueryLine(const std::string& line, ValuesQuery& query) {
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
           std::string(trimBlanks(fields[2])), splitWords(fields[3])};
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
    const ValuesQuery query{std::string(trimBlanks(options.value("--deal"))),
                            options.value("--strain"), options.value("--leader"),
                            splitWords(options.value("--played"))};
    return finishOutput(streams, "values", answerQuery(*game, query, "", json, streams) ? 0 : 1);
  }
  bool failed = false;
  std::string line;
  for (int number = 1; std::getline(streams.in, line); ++number) {
    if (trimBlanks(line).empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    ValuesQuery query;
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
