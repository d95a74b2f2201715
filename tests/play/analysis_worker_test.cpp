// The worker with a real thread: what each kind of job end posts, the stop protocol, and
// the jobs the play operations start or leave alone.
#include "play/analysis_worker.h"

#include <gtest/gtest.h>

#include "play/play_operations.h"
#include "play_fixtures.h"

namespace tricklet {
namespace {

using fixtures::card;
using fixtures::CountingGame;
using fixtures::dealOf;
using fixtures::fullDeal;

// Runs searches on a real background thread and checks what they leave in the engine and in the
// notification counts. The fixture starts the worker before a test body runs; starting a contract
// or playing a card then hands over a job, and waitUntilIdle lets its results be read. A job that
// is stopped, by stopAnalysis or by the next card, posts nothing. The lifetime test starts its own
// worker, while the inline test starts none, so its job ends inside startWithContract.
class Worker : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.worker.startWorker()); }

  CountingGame session;
  // Refers into session, which must stay declared above it because members are constructed in
  // order of declaration.
  Game& game = session.game;
  const fixtures::Notifications& notes = session.notes;
};

TEST_F(Worker, StopWithoutAJobReturnsAtOnceAndSetsNothing) {
  game.worker.stopAnalysis();
  EXPECT_EQ(game.engine.stopRequested, 0);
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.done + notes.failed, 0);
}

// One job for the opening position and one for each of the three cards make four DONE posts and
// fill value rows 0 to 3. The wait after each card matters, because the next play would stop a job
// still searching.
TEST_F(Worker, EachUndisturbedJobPostsOneDone) {
  startWithContract(game, WEST, NOTRUMP, dealOf(u"AK2...", u"543...", u"QJ6...", u"T98..."));
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.done, 1);
  EXPECT_EQ(game.engine.valuesReady[0], 1);
  for (const char* name : {"SA", "S3", "S6"}) {
    ASSERT_TRUE(playCard(game, card(name)));
    game.worker.waitUntilIdle();
  }
  EXPECT_EQ(notes.done, 4);
  EXPECT_EQ(notes.failed, 0);
  for (int row = 0; row <= 3; ++row) EXPECT_EQ(game.engine.valuesReady[row], 1) << row;
}

TEST_F(Worker, ContractTableJobCompletesInTheBackground) {
  // Takes a full deal because an end position gets no table job.
  startWithoutContract(game, fullDeal(), NO_SEAT, SPADES, 0, fixtures::noRecordedPlay());
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.done, 1);
  EXPECT_EQ(game.engine.contractTableReady, 1);
  EXPECT_EQ(game.play.playIndex, -1) << "the job does not move the play";
}

TEST_F(Worker, AStoppedJobPostsNothingAndStaysIncomplete) {
  // Relies on slowDeal still being searched when the stop arrives; a job that finished first would
  // post DONE and complete row 0.
  startWithContract(game, EAST, SPADES, fixtures::slowDeal());
  game.worker.stopAnalysis();
  EXPECT_EQ(game.engine.stopRequested, 0) << "the worker confirmed the stop";
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.done + notes.failed, 0);
  EXPECT_EQ(game.engine.valuesReady[0], 0);
}

TEST_F(Worker, QuickPlaysRunOnlyTheLastJobToCompletion) {
  startWithContract(game, EAST, SPADES, fixtures::slowDeal());
  // Each play stops the search before it, so only row 2, the position after two cards, gets its
  // values.
  ASSERT_TRUE(playCard(game, card("SQ")));
  ASSERT_TRUE(playCard(game, card("SK")));
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.done, 1);
  EXPECT_EQ(game.engine.valuesReady[0], 0);
  EXPECT_EQ(game.engine.valuesReady[1], 0);
  EXPECT_EQ(game.engine.valuesReady[2], 1);
}

TEST_F(Worker, TheLastCardStartsNoJob) {
  startWithContract(game, WEST, NOTRUMP, dealOf(u"A...", u"2...", u"3...", u"4..."));
  game.worker.waitUntilIdle();
  for (const char* name : {"SA", "S2", "S3"}) {
    ASSERT_TRUE(playCard(game, card(name)));
    game.worker.waitUntilIdle();
  }
  ASSERT_EQ(notes.done, 4);
  // The fourth card empties the hands, so the count stays at four and row 4 has no card to value.
  ASSERT_TRUE(playCard(game, card("S4")));
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.done, 4);
  EXPECT_EQ(game.engine.valuesReady[4], 1) << "the final position counts as complete";
  for (CardIndex entry = 0; entry < 52; ++entry) EXPECT_EQ(game.engine.cardValues[4][entry], -1);
}

TEST_F(Worker, OutOfMemoryPostsOneFailedAndTheNextPositionIsSearchedAgain) {
  game.engine.table.setBlockLimit(1);
  startWithContract(game, WEST, SPADES, fullDeal());
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.failed, 1);
  EXPECT_EQ(notes.done, 0);
  EXPECT_EQ(game.engine.jobError, 1);
  EXPECT_EQ(game.engine.valuesReady[0], 0);
  EXPECT_EQ(game.engine.stopRequested, 0) << "the worker cleared the engine's own stop";

  game.engine.table.setBlockLimit(0);
  ASSERT_TRUE(playCard(game, card("SK")));
  game.worker.waitUntilIdle();
  EXPECT_EQ(notes.failed, 1);
  EXPECT_EQ(notes.done, 1);
  EXPECT_EQ(game.engine.jobError, 0);
  EXPECT_EQ(game.engine.valuesReady[1], 1);
}

TEST(WorkerLifetime, AGameWithARunningJobCanBeDestroyed) {
  // Nothing waits for the job, so a round may destroy its game in the middle of a search.
  for (int round = 0; round < 10; ++round) {
    CountingGame session;
    ASSERT_TRUE(session.game.worker.startWorker());
    startWithContract(session.game, NORTH, HEARTS, fullDeal());
  }
}

TEST(InlineWorker, OutOfMemoryPostsOneFailedToo) {
  CountingGame session;
  session.game.engine.table.setBlockLimit(1);
  startWithContract(session.game, WEST, SPADES, fullDeal());
  EXPECT_EQ(session.notes.failed, 1);
  EXPECT_EQ(session.notes.done, 0);
  EXPECT_EQ(session.game.engine.valuesReady[0], 0);
}

}  // namespace
}  // namespace tricklet
