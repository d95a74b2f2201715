// tricklet-cli table: for each deal, the tricks every declarer takes in every strain when the
// seat after the declarer leads; 0..13 for a full deal, 0..n for an end position.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/deal_analysis.h"
#include "cli/game_source.h"
#include "cli/json.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "cli/par.h"
#include "cli/terminal_text.h"
#include "pbn/game_tags.h"
#include "platform/console.h"

namespace tricklet::cli {

namespace {

constexpr const char* TABLE_USAGE =
    "usage: tricklet-cli table [--json] [--par] [--dealer SEAT] [--vul VUL] [-j N] [--tt-mb N]\n"
    "                          [--deal DEAL]... [FILE]...\n"
    "  DEAL is a PBN Deal value, e.g. \"N:AKQ2.JT9.876.543 ...\"; FILE a PBN file, - for\n"
    "  standard input. Without --deal or FILE, one deal a line is read from standard input.\n"
    "  --par adds par, from the game's Dealer and Vulnerable tags or else --dealer W|N|E|S\n"
    "  and --vul None|NS|EW|All; -j N analyses on N threads; --tt-mb N caps each engine's\n"
    "  table (default 1024).\n";

// JSON lists the declarers clockwise from North.
constexpr Seat JSON_DECLARER_ORDER[4] = {NORTH, EAST, SOUTH, WEST};

void printTextTable(std::ostream& out, const std::string& deal, const TrickTable& table) {
  out << deal << "\n  ";
  char cell[8];
  for (const Strain strain : STRAIN_ORDER) {
    std::snprintf(cell, sizeof cell, "%4s", strainName(strain));
    out << cell;
  }
  out << '\n';
  for (const Seat declarer : DECLARER_ORDER) {
    out << ' ' << seatLetter(declarer);
    for (const Strain strain : STRAIN_ORDER) {
      std::snprintf(cell, sizeof cell, "%4d", table.tricks[declarer][strain]);
      out << cell;
    }
    out << '\n';
  }
}

// fields holds the members before the deal, each followed by a comma; par is null or an object.
void printJsonTable(std::ostream& out, const std::string& fields, const std::string& deal,
                    const TrickTable& table, const std::string& par) {
  out << '{' << fields << "\"deal\":" << jsonString(deal) << ",\"tricks\":{";
  for (const Seat declarer : JSON_DECLARER_ORDER) {
    if (declarer != JSON_DECLARER_ORDER[0]) out << ',';
    out << '"' << seatLetter(declarer) << "\":{";
    for (const Strain strain : STRAIN_ORDER) {
      if (strain != STRAIN_ORDER[0]) out << ',';
      out << '"' << strainName(strain) << "\":" << table.tricks[declarer][strain];
    }
    out << '}';
  }
  out << '}';
  if (!par.empty()) out << ",\"par\":" << par;
  out << "}\n";
}

// A deal to analyse: a game of a file, a --deal value or a line of standard input.
struct TableItem {
  GameInput game;
  bool fromFile;
  std::string where;  // names a --deal value or an input line in messages
};

bool parKnown(const GameInput& game, const TrickTable& table) {
  return table.cardsPerHand == 13 && game.dealer != NO_SEAT && game.vulnerability.has_value();
}

std::string parJson(const GameInput& game, const TrickTable& table) {
  if (!parKnown(game, table)) return "null";
  const ParResult par = computePar(table.tricks, game.dealer, *game.vulnerability);
  std::string json = "{\"score\":" + std::to_string(par.score) + ",\"contracts\":[";
  for (std::size_t i = 0; i < par.contracts.size(); ++i) {
    if (i > 0) json += ',';
    json +=
        jsonString(contractText(par.contracts[i]) + " " + seatLetter(par.contracts[i].declarer));
  }
  return json + "]}";
}

std::string parLine(const GameInput& game, const TrickTable& table) {
  if (table.cardsPerHand != 13) return "Par: none for an end position\n";
  if (!parKnown(game, table)) return "Par: unknown without dealer and vulnerability\n";
  const ParResult par = computePar(table.tricks, game.dealer, *game.vulnerability);
  return "Par: " + optimumScoreText(par) + " (" + parContractText(par) + ")\n";
}

// A deal's table as its strains come in: they share nothing in the search, so each is a part
// of its own that any free worker takes, and the longest deal does not hold up the batch.
constexpr int PARTS_PER_DEAL = 5;  // one per strain
struct StrainParts {
  TrickTable table{};  // the columns of the strains solved
  bool solved[PARTS_PER_DEAL] = {};
};

void analyseStrain(const TableItem& item, Strain strain, AnalysisPool& pool, int worker,
                   StrainParts& parts) {
  if (item.game.error.empty())
    parts.solved[strain] = pool.strainTricks(worker, item.game.deal.owners, strain, parts.table);
}

BatchItemResult itemResult(const TableItem& item, const StrainParts& parts, bool json,
                           bool withPar) {
  BatchItemResult result;
  const GameInput& game = item.game;
  if (!game.error.empty()) {
    result.err = "tricklet-cli table: " +
                 (item.fromFile ? gamePlace(game) + ": " + game.error
                                : item.where + ": not a valid PBN deal: '" + echoed(game.dealText) +
                                      "': " + game.error) +
                 "\n";
    result.failed = true;
    return result;
  }
  TrickTable table = parts.table;
  table.cardsPerHand = game.deal.handSize;
  if (std::find(std::begin(parts.solved), std::end(parts.solved), false) !=
      std::end(parts.solved)) {
    result.err = "tricklet-cli table: " + (item.fromFile ? gamePlace(game) : item.where) +
                 ": out of memory analysing the deal\n";
    result.failed = true;
    return result;
  }
  std::ostringstream out;
  if (json) {
    std::string fields;
    if (item.fromFile) {
      fields = "\"file\":" + jsonString(game.file) + ",\"game\":" + std::to_string(game.game) +
               ",\"board\":" + (game.board ? jsonString(*game.board) : "null") + ",";
    }
    printJsonTable(out, fields, game.dealText, table, withPar ? parJson(game, table) : "");
  } else {
    printTextTable(out, (item.fromFile ? gamePlace(game) + ": " : "") + printable(game.dealText),
                   table);
    if (withPar) out << parLine(game, table);
    result.textBlock = true;
  }
  result.out = out.str();
  return result;
}

// A deal and the strains of its table as they are solved.
struct TableJob {
  TableItem item;
  StrainParts parts;
};

// --dealer and --vul, for deals whose file does not give them.
bool readGameDefaults(const ParsedOptions& options, GameDefaults& defaults, std::string& error) {
  if (options.has("--dealer") &&
      (defaults.dealer = parseSeat(options.value("--dealer"))) == NO_SEAT) {
    error = "--dealer needs a seat W, N, E or S";
    return false;
  }
  Vulnerability vulnerability;
  if (!options.has("--vul")) return true;
  if (!parseVulnerability(options.value("--vul"), vulnerability)) {
    error = "--vul needs None, NS, EW or All";
    return false;
  }
  defaults.vulnerability = vulnerability;
  return true;
}

}  // namespace

int runTable(const Arguments& arguments, const CommandStreams& streams) {
  std::vector<OptionSpec> specs = {
      {"--json", false}, {"--deal", true}, {"--par", false}, {"--dealer", true}, {"--vul", true}};
  addBatchOptionSpecs(specs);
  ParsedOptions options;
  BatchSettings settings;
  GameDefaults defaults;
  std::string error;
  if (parseOptions(arguments, specs, options, error) && readBatchSettings(options, settings, error))
    readGameDefaults(options, defaults, error);
  if (!error.empty()) {
    streams.err << "tricklet-cli table: " << error << '\n' << TABLE_USAGE;
    return 2;
  }
  const bool json = options.has("--json");
  const bool withPar = options.has("--par");

  // The --deal values and the files' games are known at once; deals on standard input are
  // taken line by line as they arrive, so that a slow producer sees each result at once.
  std::deque<TableItem> known;
  const std::vector<std::string> deals = options.all("--deal");
  for (GameInput& game : readGames({}, deals, streams.in, defaults))
    known.push_back({std::move(game), false, "--deal"});
  for (GameInput& game : readGames(options.positional, {}, streams.in, defaults))
    known.push_back({std::move(game), true, {}});
  const bool linesFromInput = deals.empty() && options.positional.empty();
  int lineNumber = 0;
  // Gives the next deal, with its table's parts and its result.
  const auto nextDeal = [&](std::shared_ptr<TableJob>& job) {
    if (!known.empty()) {
      job = std::make_shared<TableJob>(TableJob{std::move(known.front()), {}});
      known.pop_front();
      return true;
    }
    for (std::string line; linesFromInput && std::getline(streams.in, line);) {
      ++lineNumber;
      if (trimBlanks(line).empty()) continue;
      std::vector<GameInput> games = readGames({}, {line}, streams.in, defaults);
      job = std::make_shared<TableJob>(
          TableJob{{std::move(games.front()), false, "line " + std::to_string(lineNumber)}, {}});
      return true;
    }
    return false;
  };

  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  const bool failed = runStreamedBatch(
      [&](StreamedItem& item) {
        std::shared_ptr<TableJob> job;
        if (!nextDeal(job)) return false;
        item.part = [job, &pool](int strain, int worker) {
          analyseStrain(job->item, strain, pool, worker, job->parts);
        };
        item.finish = [job, json, withPar] {
          return itemResult(job->item, job->parts, json, withPar);
        };
        return true;
      },
      PARTS_PER_DEAL, settings.workers, streams.out, streams.err, streams.showProgress,
      linesFromInput ? 0 : known.size());
  return finishOutput(streams, "table", failed ? 1 : 0);
}

int tableCommand(const Arguments& arguments) {
  // Deals are read on a thread of their own while results are written: reading must not
  // flush the output first.
  std::cin.tie(nullptr);
  return runTable(arguments, {std::cin, std::cout, std::cerr, standardErrorIsTerminal()});
}

}  // namespace tricklet::cli
