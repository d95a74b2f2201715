// The worker pool of the analysing commands: items are handed out to N threads as they
// become free, and their results are written on the calling thread strictly in item order,
// each as soon as every earlier one is out. A task learns which worker runs it, so that
// each worker keeps its own engine. While the batch runs, an optional progress line on the
// message stream shows games done, rate and time left; messages never tear it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace tricklet::cli {

struct BatchItemResult {
  std::string out;  // for the output stream
  std::string err;  // for the message stream
  bool failed = false;
  bool textBlock = false;  // a blank line separates it from the text block written before it
};

using BatchTask = std::function<BatchItemResult(std::size_t item, int worker)>;

// The machine's hardware threads, at least 1.
int defaultWorkerCount();

// Runs task for items 0..count-1 on workers threads (1 runs them on the calling thread).
// True when any item failed.
bool runBatch(std::size_t count, int workers, const BatchTask& task, std::ostream& out,
              std::ostream& err, bool showProgress);

// "37/200 games, 4.1/s, 40 s left"; the rate and time left once something is done.
std::string progressText(std::size_t done, std::size_t total, double elapsedSeconds);

}  // namespace tricklet::cli
