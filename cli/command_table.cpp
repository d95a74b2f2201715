// tricklet-cli table: for each deal, the tricks every declarer takes in every strain when the
// seat after the declarer leads; 0..13 for a full deal, 0..n for an end position.
#include <iostream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "cli/par.h"
#include "cli/table_results.h"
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

  std::vector<TableItem> items;
  const std::vector<std::string> deals = options.all("--deal");
  for (GameInput& game : readGames({}, deals, streams.in, defaults))
    items.push_back({std::move(game), false, "--deal"});
  if (deals.empty() && options.positional.empty()) {
    std::string line;
    for (int number = 1; std::getline(streams.in, line); ++number) {
      if (trimBlanks(line).empty()) continue;
      std::vector<GameInput> games = readGames({}, {line}, streams.in, defaults);
      items.push_back({std::move(games.front()), false, "line " + std::to_string(number)});
    }
  }
  for (GameInput& game : readGames(options.positional, {}, streams.in, defaults))
    items.push_back({std::move(game), true, {}});

  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  std::vector<StrainParts> tables(items.size());
  const bool failed = runBatch(
      items.size(), PARTS_PER_DEAL, settings.workers,
      [&](std::size_t item, int strain, int worker) {
        analyseStrain(items[item], strain, pool, worker, tables[item]);
      },
      [&](std::size_t item) { return tableItemResult(items[item], tables[item], json, withPar); },
      streams.out, streams.err, streams.showProgress);
  return failed ? 1 : 0;
}

int tableCommand(const Arguments& arguments) {
  return runTable(arguments, {std::cin, std::cout, std::cerr, standardErrorIsTerminal()});
}

}  // namespace tricklet::cli
