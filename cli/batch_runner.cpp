#include "cli/batch_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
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
  ProgressLine(std::ostream& err, bool enabled, std::size_t total)
      : err(err), enabled(enabled), total(total) {}

  void draw(std::size_t done) {
    if (!enabled) return;
    const Clock::time_point now = Clock::now();
    if (drawnWidth > 0 && now - lastDrawn < PROGRESS_INTERVAL) return;
    lastDrawn = now;
    const double elapsed = std::chrono::duration<double>(now - started).count();
    std::string text = progressText(done, total, elapsed);
    const std::size_t width = text.size();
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
  std::size_t total;
  Clock::time_point started = Clock::now();
  Clock::time_point lastDrawn;
  std::size_t drawnWidth = 0;
};

BatchItemResult outOfMemoryResult() { return {{}, "tricklet-cli: " TEXT_UNKNOWN_ERROR "\n", true}; }

}  // namespace

int defaultWorkerCount() {
  const unsigned threads = std::thread::hardware_concurrency();
  return threads == 0 ? 1 : static_cast<int>(threads);
}

std::string progressText(std::size_t done, std::size_t total, double elapsedSeconds) {
  char text[96];
  if (done == 0 || elapsedSeconds <= 0) {
    std::snprintf(text, sizeof text, "%zu/%zu games", done, total);
    return text;
  }
  const double rate = static_cast<double>(done) / elapsedSeconds;
  const double left = static_cast<double>(total - done) / rate;
  std::snprintf(text, sizeof text, "%zu/%zu games, %.1f/s, %.0f s left", done, total, rate, left);
  return text;
}

bool runBatch(std::size_t count, int workers, const BatchTask& task, std::ostream& out,
              std::ostream& err, bool showProgress) {
  std::vector<BatchItemResult> results(count);
  return runBatch(
      count, 1, workers,
      [&](std::size_t item, int, int worker) { results[item] = task(item, worker); },
      [&](std::size_t item) { return std::move(results[item]); }, out, err, showProgress);
}

bool runBatch(std::size_t count, int parts, int workers, const BatchPartTask& part,
              const BatchFinishTask& finish, std::ostream& out, std::ostream& err,
              bool showProgress) {
  ProgressLine progress(err, showProgress, count);
  bool failed = false;
  bool blockWritten = false;
  auto emit = [&](const BatchItemResult& result) {
    if (!result.err.empty()) {
      progress.erase();
      out << std::flush;  // a message follows the results before it
      err << result.err << std::flush;
    }
    if (result.textBlock && !result.out.empty()) {
      if (blockWritten) out << '\n';
      blockWritten = true;
    }
    out << result.out;
    failed = failed || result.failed;
  };

  const std::size_t units = count * static_cast<std::size_t>(parts);
  if (workers <= 1 || units <= 1) {
    for (std::size_t item = 0; item < count; ++item) {
      progress.draw(item);
      for (int number = 0; number < parts; ++number) part(item, number, 0);
      emit(finish(item));
      out << std::flush;
    }
    progress.erase();
    return failed;
  }

  std::vector<std::optional<BatchItemResult>> results(count);
  std::vector<std::atomic<int>> partsDone(count);
  std::vector<std::atomic<int>> partOutOfMemory(count);
  std::mutex resultsLock;
  std::condition_variable resultReady;
  std::atomic<std::size_t> nextUnit{0};
  std::atomic<std::size_t> completed{0};  // what progress counts: finished, written or not
  auto work = [&](int worker) {
    for (std::size_t unit; (unit = nextUnit.fetch_add(1)) < units;) {
      const std::size_t item = unit / parts;
      // An exception must not leave the thread; the item fails alone.
      try {
        part(item, static_cast<int>(unit % parts), worker);
      } catch (const std::bad_alloc&) {
        partOutOfMemory[item].store(1);
      }
      if (++partsDone[item] < parts) continue;
      BatchItemResult result;
      try {
        result = partOutOfMemory[item].load() ? outOfMemoryResult() : finish(item);
      } catch (const std::bad_alloc&) {
        result = outOfMemoryResult();
      }
      {
        std::lock_guard<std::mutex> lock(resultsLock);
        results[item] = std::move(result);
      }
      ++completed;
      resultReady.notify_one();
    }
  };
  std::vector<std::thread> threads;
  const int threadCount = static_cast<int>(std::min<std::size_t>(units, workers));
  for (int worker = 0; worker < threadCount; ++worker) threads.emplace_back(work, worker);

  for (std::size_t written = 0; written < count;) {
    std::optional<BatchItemResult> result;
    {
      std::unique_lock<std::mutex> lock(resultsLock);
      resultReady.wait_for(lock, PROGRESS_INTERVAL, [&] { return results[written].has_value(); });
      if (results[written]) result.swap(results[written]);
    }
    if (result) {
      emit(*result);
      ++written;
      out << std::flush;
    }
    progress.draw(completed.load());
  }
  for (std::thread& thread : threads) thread.join();
  progress.erase();
  return failed;
}

}  // namespace tricklet::cli
