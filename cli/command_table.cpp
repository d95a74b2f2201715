// tricklet-cli table: for each deal, the tricks every declarer takes in every strain when the
// seat after the declarer leads; 0..13 for a full deal, 0..n for an end position.
#include <istream>
#include <ostream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "cli/table_results.h"
#include "deal/par.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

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

int tableCommand(const ParsedOptions& options, const CommandStreams& streams,
                 std::string& usageError) {
  BatchSettings settings;
  GameDefaults defaults;
  if (!readBatchSettings(options, settings, usageError) ||
      !readGameDefaults(options, defaults, usageError))
    return USAGE_ERROR;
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

}  // namespace tricklet::cli
