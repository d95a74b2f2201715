// A deal of the table command and its result: the deal's table comes in strain by strain
// (the strains share nothing in the search, so each is a part of its own that any free
// worker takes, and the longest deal does not hold up a batch), and once every strain is in,
// the deal's output or its message. The Python module's cluster batches give the same.
#pragma once

#include <string>

#include "cli/analysis_pool.h"
#include "cli/batch_runner.h"
#include "cli/game_source.h"

namespace tricklet::cli {

// A deal to analyse: a game of a file, a --deal value or a line of standard input.
struct TableItem {
  GameInput game;
  bool fromFile;
  std::string where;  // names a --deal value or an input line in messages
};

constexpr int PARTS_PER_DEAL = 5;  // one per strain
struct StrainParts {
  TrickTable table{};  // the columns of the strains solved
  bool solved[PARTS_PER_DEAL] = {};
};

void analyseStrain(const TableItem& item, Strain strain, AnalysisPool& pool, int worker,
                   StrainParts& parts);

// The item's text or JSON output, or its message when the deal is not valid or a strain was
// not solved.
BatchItemResult tableItemResult(const TableItem& item, const StrainParts& parts, bool json,
                                bool withPar);

}  // namespace tricklet::cli
