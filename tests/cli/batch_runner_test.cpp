/*
 * Drives both forms of runBatch, the one that takes an item per call and the one that splits an
 * item into parts and then finishes it, and checks that the written output follows input order and
 * not thread timing. The callbacks sleep for chosen times so that completion order differs from
 * input order, and the two string streams are compared after the call returns. What the callbacks
 * record for the checks is shared between workers, so it sits behind a mutex or in atomics. The
 * last two tests cover the progress line and its wording.
 */
#include "cli/batch_runner.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace tricklet::cli {
namespace {

// Later items finish first: the slowest is item 0, so any order other than input order
// would show.
BatchItemResult slowFirst(std::size_t item, std::size_t count) {
  // With 24 items, item 0 waits 48 ms and item 23 waits 2 ms. The subtraction is unsigned, so item
  // must stay below count.
  std::this_thread::sleep_for(std::chrono::milliseconds(2 * (count - item)));
  BatchItemResult result;
  result.out = "out " + std::to_string(item) + "\n";
  // Items 1, 4, 7 and so on fail but still carry output text, so a runner that dropped the output
  // of failed items would be noticed.
  if (item % 3 == 1) {
    result.err = "err " + std::to_string(item) + "\n";
    result.failed = true;
  }
  return result;
}

TEST(BatchRunner, WritesResultsInInputOrderWhateverTheWorkers) {
  constexpr std::size_t COUNT = 24;
  std::string expectedOut, expectedErr;
  for (std::size_t item = 0; item < COUNT; ++item) {
    expectedOut += "out " + std::to_string(item) + "\n";
    if (item % 3 == 1) expectedErr += "err " + std::to_string(item) + "\n";
  }
  // The counts run from a single worker to 40, which is more workers than there are items.
  for (int workers : {1, 2, 5, 8, 40}) {
    std::ostringstream out, err;
    const bool failed = runBatch(
        COUNT, workers, [&](std::size_t item, int) { return slowFirst(item, COUNT); }, out, err,
        false);
    EXPECT_TRUE(failed) << workers;
    EXPECT_EQ(out.str(), expectedOut) << workers;
    EXPECT_EQ(err.str(), expectedErr) << workers;
  }
}

TEST(BatchRunner, EachWorkerRunsItsItemsAlone) {
  constexpr int WORKERS = 4;
  std::mutex seenLock;
  std::set<int> workersSeen;
  int busy[WORKERS] = {};
  bool overlapped = false;
  std::ostringstream out, err;
  const bool failed = runBatch(
      64, WORKERS,
      [&](std::size_t, int worker) {
        {
          std::lock_guard<std::mutex> lock(seenLock);
          workersSeen.insert(worker);
          // The old count is tested: 0 when the worker was idle, 1 when another call with the same
          // number has not yet finished. Once overlapped is set the increment is skipped, which no
          // longer matters because the flag stays set.
          overlapped = overlapped || busy[worker]++ > 0;
        }
        // The sleep is outside the lock; holding it here would make the calls take turns and hide
        // an overlap.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard<std::mutex> lock(seenLock);
        --busy[worker];
        return BatchItemResult{};
      },
      out, err, false);
  EXPECT_FALSE(failed);
  EXPECT_FALSE(overlapped);
  for (int worker : workersSeen) {
    EXPECT_GE(worker, 0);
    EXPECT_LT(worker, WORKERS);
  }
}

// Items in parts: the first item's parts are the slowest, so the parts of one item run on
// several workers at once and later items finish first; each item's result comes after all
// of its parts, in input order. On threads of its own, a part that runs out of memory fails
// its item alone (one thread lets the exception end the command).
TEST(BatchRunner, ItemsInPartsAreFinishedOnceTheirPartsAreDone) {
  constexpr std::size_t COUNT = 6;
  constexpr std::size_t FAILING_ITEM = 4;
  constexpr int PARTS = 5;
  for (int workers : {1, 2, 5, 8, 40}) {
    const bool pooled = workers > 1;
    std::string expectedOut;
    for (std::size_t item = 0; item < COUNT; ++item)
      if (!pooled || item != FAILING_ITEM)
        expectedOut += "out " + std::to_string(item) + " 11111\n";
    // The counters are new for each worker count and start at zero. The vector gets its full size
    // at once because atomics can be neither copied nor moved. The finishing call prints the
    // counters, so "11111" means that each of the five parts ran exactly once before it.
    std::vector<std::array<std::atomic<int>, PARTS>> runs(COUNT);
    std::mutex workersLock;
    std::set<int> workersOfItem0;
    std::ostringstream out, err;
    const bool failed = runBatch(
        COUNT, PARTS, workers,
        [&](std::size_t item, int part, int worker) {
          if (item == 0) {
            std::lock_guard<std::mutex> lock(workersLock);
            workersOfItem0.insert(worker);
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(item == 0 ? 20 : 1));
          ++runs[item][part];
          if (pooled && item == FAILING_ITEM && part == 2) throw std::bad_alloc();
        },
        [&](std::size_t item) {
          BatchItemResult result;
          result.out = "out " + std::to_string(item) + " ";
          for (int part = 0; part < PARTS; ++part)
            result.out += std::to_string(runs[item][part].load());
          result.out += "\n";
          return result;
        },
        out, err, false);
    EXPECT_EQ(failed, pooled) << workers;
    EXPECT_EQ(out.str(), expectedOut) << workers;
    EXPECT_EQ(err.str(), pooled ? "tricklet-cli: Unknown Error; possibly out of memory.\n" : "")
        << workers;
    // A part of item 0 takes 20 ms, long enough for a second worker to pick up another one; a
    // single worker leaves one entry in the set.
    EXPECT_EQ(workersOfItem0.size() > 1, pooled) << workers;
  }
}

TEST(BatchRunner, ProgressLineIsErasedBeforeMessagesAndAtTheEnd) {
  std::ostringstream out, err;
  runBatch(
      3, 1,
      [](std::size_t item, int) {
        BatchItemResult result;
        if (item == 1) result.err = "game 2: Deal is invalid.\n";
        return result;
      },
      out, err, true);
  const std::string messages = err.str();
  const std::size_t message = messages.find("game 2: Deal is invalid.\n");
  ASSERT_NE(message, std::string::npos);
  EXPECT_EQ(messages[message - 1], '\r');  // the message starts on a blanked line
  EXPECT_EQ(messages.back(), '\r');
  EXPECT_NE(messages.find("0/3 games"), std::string::npos);
}

TEST(BatchRunner, ProgressText) {
  EXPECT_EQ(progressText(0, 200, 0.0), "0/200 games");
  // 50 games in 10 s make 5.0 a second, so the 150 games left need 30 s. With no game done, as
  // above, there is no rate to give.
  EXPECT_EQ(progressText(50, 200, 10.0), "50/200 games, 5.0/s, 30 s left");
  EXPECT_EQ(progressText(200, 200, 8.0), "200/200 games, 25.0/s, 0 s left");
}

}  // namespace
}  // namespace tricklet::cli
