/*
 * Keeps one engine per worker and runs the trick computations on it, so that workers share no
 * engine and take no lock. It also turns -j and --tt-mb into range-checked settings.
 */
#include "cli/analysis_pool.h"

#include <algorithm>

#include "cli/batch_runner.h"
#include "platform/memory_blocks.h"

namespace tricklet::cli {

namespace {

constexpr std::size_t MEGABYTE = 1024 * 1024;

}  // namespace

// The vector gets its full size here and never grows, so workers can fill their own slots at the
// same time. The limit is in blocks: the blocks of one megabyte times the megabytes.
AnalysisPool::AnalysisPool(int workers, int tableMegabytes)
    : games(static_cast<std::size_t>(workers)),
      blockLimit(static_cast<std::size_t>(tableMegabytes) * (MEGABYTE / BLOCK_SIZE)) {}

Game& AnalysisPool::game(int worker) {
  std::unique_ptr<Game>& slot = games[static_cast<std::size_t>(worker)];
  // The cap is set once, when the engine is made; later calls for this worker return the same
  // engine.
  if (!slot) {
    slot = makeAnalysisGame();
    slot->engine.table.setBlockLimit(blockLimit);
  }
  return *slot;
}

bool AnalysisPool::trickTable(int worker, const CardOwners& owners, TrickTable& table) {
  return retryOnceWhenFull(
      game(worker), [&](Game& analysis) { return computeTrickTable(analysis, owners, table); });
}

bool AnalysisPool::strainTricks(int worker, const CardOwners& owners, Strain strain,
                                TrickTable& table) {
  return retryOnceWhenFull(game(worker), [&](Game& analysis) {
    return computeStrainTricks(analysis, owners, strain, table);
  });
}

// Reading stops at the first bad option, so after false the settings may be only partly filled in.
bool readBatchSettings(const ParsedOptions& options, BatchSettings& settings, std::string& error) {
  settings.workers = std::min(defaultWorkerCount(), MOST_WORKERS);
  if (options.has("-j") &&
      !parseBoundedInt(options.value("-j"), 1, MOST_WORKERS, settings.workers)) {
    error = "-j needs a number of threads from 1 to " + std::to_string(MOST_WORKERS);
    return false;
  }
  if (options.has("--tt-mb") && !parseBoundedInt(options.value("--tt-mb"), 1, MOST_TABLE_MEGABYTES,
                                                 settings.tableMegabytes)) {
    error = "--tt-mb needs a number of megabytes from 1 to " + std::to_string(MOST_TABLE_MEGABYTES);
    return false;
  }
  return true;
}

}  // namespace tricklet::cli
