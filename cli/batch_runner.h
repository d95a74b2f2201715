// The worker pool of the analysing commands: items are handed out to N threads as they
// become free, and their results are written on the calling thread strictly in item order,
// each as soon as every earlier one is out. A task learns which worker runs it, so that
// each worker keeps its own engine. An item may also come in parts that any free workers
// run, so that one long item does not hold up the batch. While the batch runs, an optional progress
// line on the message stream shows games done, rate and time left; messages never tear it.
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

using BatchPartTask = std::function<void(std::size_t item, int part, int worker)>;
using BatchFinishTask = std::function<BatchItemResult(std::size_t item)>;

// The same for items of parts 0..parts-1 each, handed out item by item: once every part of
// an item is done, finish gives its result, on the thread that ran the last part.
bool runBatch(std::size_t count, int parts, int workers, const BatchPartTask& part,
              const BatchFinishTask& finish, std::ostream& out, std::ostream& err,
              bool showProgress);

// An item of a streamed batch: its parts, and the result they make once all are done.
struct StreamedItem {
  std::function<void(int part, int worker)> part;
  std::function<BatchItemResult()> finish;
};

// Gives the next item, false at the end of the input.
using BatchSource = std::function<bool(StreamedItem& item)>;

// The same for items read one by one: with more than one worker, source runs on a thread of
// its own, so that each item is analysed as soon as it arrives and written as soon as it
// and every one before it are done, while later ones are still being read. expectedCount,
// when known, is the progress line's total. Once writing the output fails, nothing more is
// analysed or written (the input is still read to its end).
bool runStreamedBatch(const BatchSource& source, int parts, int workers, std::ostream& out,
                      std::ostream& err, bool showProgress, std::size_t expectedCount = 0);

// "37/200 games, 4.1/s, 40 s left"; the rate and time left once something is done.
std::string progressText(std::size_t done, std::size_t total, double elapsedSeconds);

}  // namespace tricklet::cli
