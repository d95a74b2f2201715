/*
 * Runs the items of a batch, on the calling thread alone or with a reader thread and several
 * workers, and writes the results in item order. Both runBatch forms wrap their counted items in a
 * source and end up in runStreamedBatch. There the reader appends items to a shared queue, workers
 * take them part by part, and the worker that completes an item stores its result. The calling
 * thread waits for the next result in order, writes it and redraws the progress line, so it alone
 * touches the two streams.
 */
#include "cli/batch_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "resources/message_texts.h"

namespace tricklet::cli {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto PROGRESS_INTERVAL = std::chrono::milliseconds(250);

// The progress line is drawn with a carriage return and blanked before any other text goes
// to the same stream, so that messages start on a clean line.
class ProgressLine {
 public:
  ProgressLine(std::ostream& err, bool enabled) : err(err), enabled(enabled) {}

  void draw(std::size_t done, std::size_t total) {
    if (!enabled) return;
    const Clock::time_point now = Clock::now();
    // The first draw, and the first after an erase, happens at once; otherwise draws are at least
    // PROGRESS_INTERVAL apart.
    if (drawnWidth > 0 && now - lastDrawn < PROGRESS_INTERVAL) return;
    lastDrawn = now;
    const double elapsed = std::chrono::duration<double>(now - started).count();
    std::string text = progressText(done, total, elapsed);
    const std::size_t width = text.size();
    // Blanks cover what a longer earlier line left on the screen. The width kept below is the one
    // without blanks, as nothing visible lies beyond it.
    if (text.size() < drawnWidth) text.append(drawnWidth - text.size(), ' ');
    err << '\r' << text << std::flush;
    drawnWidth = width;
  }

  void erase() {
    if (!enabled || drawnWidth == 0) return;
    err << '\r' << std::string(drawnWidth, ' ') << '\r' << std::flush;
    drawnWidth = 0;
  }

 private:
  std::ostream& err;
  bool enabled;
  Clock::time_point started = Clock::now();
  Clock::time_point lastDrawn;
  std::size_t drawnWidth = 0;
};

BatchItemResult outOfMemoryResult() { return {{}, "tricklet-cli: " TEXT_UNKNOWN_ERROR "\n", true}; }

}  // namespace

int defaultWorkerCount() {
  // The standard library may return 0 when the number is not known.
  const unsigned threads = std::thread::hardware_concurrency();
  return threads == 0 ? 1 : static_cast<int>(threads);
}

std::string progressText(std::size_t done, std::size_t total, double elapsedSeconds) {
  char text[96];
  // Without a finished item or elapsed time there is no rate to divide by.
  if (done == 0 || elapsedSeconds <= 0) {
    std::snprintf(text, sizeof text, "%zu/%zu games", done, total);
    return text;
  }
  // With 37 of 200 done in 9 seconds the rate is 4.1 per second, and the 163 left take about 40
  // seconds.
  const double rate = static_cast<double>(done) / elapsedSeconds;
  const double left = static_cast<double>(total - done) / rate;
  std::snprintf(text, sizeof text, "%zu/%zu games, %.1f/s, %.0f s left", done, total, rate, left);
  return text;
}

bool runBatch(std::size_t count, int workers, const BatchTask& task, std::ostream& out,
              std::ostream& err, bool showProgress) {
  // Sized up front, so each task stores into an element of its own and no lock is needed.
  std::vector<BatchItemResult> results(count);
  return runBatch(
      count, 1, workers,
      [&](std::size_t item, int, int worker) { results[item] = task(item, worker); },
      [&](std::size_t item) { return std::move(results[item]); }, out, err, showProgress);
}

bool runBatch(std::size_t count, int parts, int workers, const BatchPartTask& part,
              const BatchFinishTask& finish, std::ostream& out, std::ostream& err,
              bool showProgress) {
  // A plain counter is enough, because runStreamedBatch calls the source from one thread only.
  std::size_t next = 0;
  const BatchSource items = [&](StreamedItem& item) {
    if (next == count) return false;
    const std::size_t index = next++;
    item.part = [&part, index](int number, int worker) { part(index, number, worker); };
    item.finish = [&finish, index] { return finish(index); };
    return true;
  };
  // A single part cannot be shared out, so no threads are started for it.
  const bool alone = count * static_cast<std::size_t>(parts) <= 1;
  return runStreamedBatch(items, parts, alone ? 1 : workers, out, err, showProgress, count);
}

bool runStreamedBatch(const BatchSource& source, int parts, int workers, std::ostream& out,
                      std::ostream& err, bool showProgress, std::size_t expectedCount) {
  ProgressLine progress(err, showProgress);
  bool failed = false;
  bool blockWritten = false;
  // False once the output could not be written: the rest is pointless.
  auto emit = [&](const BatchItemResult& result) {
    if (!result.err.empty()) {
      progress.erase();
      out << std::flush;  // a message follows the results before it
      err << result.err << std::flush;
    }
    if (result.textBlock && !result.out.empty()) {
      // Written before a block rather than after one, so that no blank line trails the last block.
      if (blockWritten) out << '\n';
      blockWritten = true;
    }
    out << result.out << std::flush;
    failed = failed || result.failed;
    return static_cast<bool>(out);
  };

  if (workers <= 1) {
    StreamedItem item;
    for (std::size_t done = 0;; ++done) {
      // The total is never below the item in hand, even when expectedCount is 0 because the length
      // is not known.
      progress.draw(done, std::max(expectedCount, done + 1));
      if (!source(item)) break;
      for (int number = 0; number < parts; ++number) item.part(number, 0);
      if (!emit(item.finish())) break;
    }
    progress.erase();
    return failed;
  }

  // Items live in a deque, which keeps them in place as more arrive; what workers and the
  // writer share is guarded by one lock.
  struct Slot {
    // Set by the reader before the slot becomes visible to workers, then used without the lock.
    StreamedItem item;
    std::atomic<int> partsDone{0};
    std::atomic<bool> outOfMemory{false};
    std::optional<BatchItemResult> result;
  };
  std::deque<Slot> slots;
  std::mutex lock;
  std::condition_variable changed;
  bool inputEnded = false;
  bool stopped = false;  // the output failed
  // Counts parts across all items: with 5 parts per item, unit 13 is part 3 of item 2.
  std::size_t nextUnit = 0;
  std::atomic<std::size_t> completed{0};  // what progress counts: finished, written or not

  std::exception_ptr readFailure;  // rethrown on the calling thread once all have stopped
  auto read = [&] {
    for (;;) {
      StreamedItem item;
      bool more = false;
      try {
        // Called outside the lock, so that slow input does not hold up workers or the writer.
        more = source(item);
      } catch (...) {
        // more is still false here, so a failed read ends the input, and the items already read
        // are finished and written first.
        readFailure = std::current_exception();
      }
      std::lock_guard<std::mutex> guard(lock);
      if (!more) {
        inputEnded = true;
        changed.notify_all();
        return;
      }
      slots.emplace_back().item = std::move(item);
      changed.notify_all();
    }
  };
  auto work = [&](int worker) {
    for (;;) {
      Slot* slot;
      int number;
      bool skipped;
      {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] {
          return nextUnit < slots.size() * static_cast<std::size_t>(parts) || inputEnded;
        });
        // Reached with no unit left only once the input has ended, so the worker can leave for
        // good.
        if (nextUnit == slots.size() * static_cast<std::size_t>(parts)) return;
        slot = &slots[nextUnit / static_cast<std::size_t>(parts)];
        number = static_cast<int>(nextUnit % static_cast<std::size_t>(parts));
        ++nextUnit;
        skipped = stopped;
      }
      // An exception must not leave the thread; the item fails alone.
      try {
        if (!skipped) slot->item.part(number, worker);
      } catch (const std::bad_alloc&) {
        slot->outOfMemory.store(true);
      }
      // A skipped or failed part counts too, or its item would never be complete and the writer
      // would wait forever. The atomic increment lets exactly one worker, the one that reaches
      // parts, go on to make the result.
      if (++slot->partsDone < parts) continue;
      BatchItemResult result;
      try {
        if (slot->outOfMemory.load())
          result = outOfMemoryResult();
        else if (!skipped)
          result = slot->item.finish();
      } catch (const std::bad_alloc&) {
        result = outOfMemoryResult();
      }
      {
        std::lock_guard<std::mutex> guard(lock);
        // Stored even when it is empty because the item was skipped, since the writer needs a
        // result from each item to move on.
        slot->result = std::move(result);
      }
      ++completed;
      changed.notify_all();
    }
  };
  std::thread reader(read);
  std::vector<std::thread> threads;
  for (int worker = 0; worker < workers; ++worker) threads.emplace_back(work, worker);

  for (std::size_t written = 0;;) {
    std::optional<BatchItemResult> result;
    std::size_t known;
    {
      std::unique_lock<std::mutex> guard(lock);
      // The wait also ends after each interval without a result, which keeps the rate and time
      // left current during long items.
      changed.wait_for(guard, PROGRESS_INTERVAL, [&] {
        return (written < slots.size() && slots[written].result) ||
               (inputEnded && written == slots.size());
      });
      if (inputEnded && written == slots.size()) break;
      // Taking the result out under the lock lets the slow writing happen after the lock is
      // released.
      if (written < slots.size() && slots[written].result) result.swap(slots[written].result);
      known = slots.size();
    }
    if (result) {
      ++written;
      // After a failed write the remaining results are still taken, unwritten, so that the loop
      // reaches the end of the input.
      if (!stopped && !emit(*result)) {
        std::lock_guard<std::mutex> guard(lock);
        stopped = true;
      }
    }
    if (!stopped) progress.draw(completed.load(), std::max(expectedCount, known));
  }
  // All threads use this function's locals by reference, so they must be joined before it returns
  // or rethrows. The join also makes readFailure readable here without the lock.
  reader.join();
  for (std::thread& thread : threads) thread.join();
  progress.erase();
  if (readFailure) std::rethrow_exception(readFailure);
  return failed;
}

}  // namespace tricklet::cli
