// tricklet-cli table: for each deal, the tricks every declarer takes in every strain when the
// seat after the declarer leads; 0..13 for a full deal, 0..n for an end position.
#include <deque>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "cli/table_results.h"
#include "deal/par.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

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

int tableCommand(const ParsedOptions& options, const CommandStreams& streams,
                 std::string& usageError) {
  BatchSettings settings;
  GameDefaults defaults;
  if (!readBatchSettings(options, settings, usageError) ||
      !readGameDefaults(options, defaults, usageError))
    return USAGE_ERROR;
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
  // Deals are read on a thread of their own while results are written: reading must not
  // flush the output first.
  std::ostream* const tied = streams.in.tie(nullptr);
  const bool failed = runStreamedBatch(
      [&](StreamedItem& item) {
        std::shared_ptr<TableJob> job;
        if (!nextDeal(job)) return false;
        item.part = [job, &pool](int strain, int worker) {
          analyseStrain(job->item, strain, pool, worker, job->parts);
        };
        item.finish = [job, json, withPar] {
          return tableItemResult(job->item, job->parts, json, withPar);
        };
        return true;
      },
      PARTS_PER_DEAL, settings.workers, streams.out, streams.err, streams.showProgress,
      linesFromInput ? 0 : known.size());
  streams.in.tie(tied);
  return finishOutput(streams, "table", failed ? 1 : 0);
}

}  // namespace tricklet::cli
