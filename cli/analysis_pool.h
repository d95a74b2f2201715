// The engines of a batch: one analysis Game per worker, made by that worker on first use,
// each with its own transposition table capped at the same size (--tt-mb). An engine that
// runs out of memory clears its table and analyses the deal (or the strain) once more before
// giving up.
// Also the settings of the options every analysing command shares: -j N and --tt-mb N.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/deal_analysis.h"
#include "cli/options.h"

namespace tricklet::cli {

constexpr int DEFAULT_TABLE_MEGABYTES = 1024;
constexpr int MOST_WORKERS = 256;
constexpr int MOST_TABLE_MEGABYTES = 1 << 20;

// What is said of a deal when even a second try runs out of memory.
constexpr const char* DEAL_OUT_OF_MEMORY = "out of memory analysing the deal";

class AnalysisPool {
 public:
  AnalysisPool(int workers, int tableMegabytes);

  // Only worker's own thread may call these for worker.
  Game& game(int worker);
  bool trickTable(int worker, const CardOwners& owners, TrickTable& table);
  // Column strain of table only, as computeStrainTricks.
  bool strainTricks(int worker, const CardOwners& owners, Strain strain, TrickTable& table);

 private:
  std::vector<std::unique_ptr<Game>> games;
  std::size_t blockLimit;
};

struct BatchSettings {
  int workers;
  int tableMegabytes = DEFAULT_TABLE_MEGABYTES;
};

// From -j and --tt-mb; false with the reason for a value out of range.
bool readBatchSettings(const ParsedOptions& options, BatchSettings& settings, std::string& error);

}  // namespace tricklet::cli
