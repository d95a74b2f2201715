// A short session as the window drives it, through the public operations only: a full deal
// without contract, the contract table, a contract, a few suggested cards, Back, Forward and
// To Start, with every value checked against a fresh engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "play/play_operations.h"
#include "play/presentation.h"
#include "play_fixtures.h"

namespace tricklet {
namespace {

using fixtures::CountingGame;
using fixtures::expectValuesOfAFreshEngine;

class Session : public ::testing::Test {
 protected:
  // With the worker running the operations hand their jobs to it; a fatal failure here keeps the
  // test body from running.
  void SetUp() override { ASSERT_TRUE(game.worker.startWorker()); }

  // What the window does when a job is done, after waiting for it.
  void settle() {
    // The display is derived from the engine's results, so they have to be in place before it is
    // computed and a card suggested.
    game.worker.waitUntilIdle();
    computeDisplayValues(game);
    suggestCard(game);
  }

  // Enter on the suggested card.
  void playSuggestedCard() {
    ASSERT_GE(game.values.selectedSlot, 0);
    const Seat mover = game.play.toMove;
    // Thirteen slots a seat: seat 2, slot 4 is entry 30.
    const CardIndex chosen = game.display.handLayout[mover * 13 + game.values.selectedSlot];
    ASSERT_EQ(game.values.slotValues[game.values.selectedSlot], game.values.bestValue);
    ASSERT_TRUE(playCard(game, chosen));
    // Makes a second call without settle stop at the first assertion instead of using an old slot.
    game.values.selectedSlot = -1;
  }

  const CardOwners owners = fixtures::fullDeal();
  CountingGame session;
  // Refers into session, which therefore has to be declared first.
  Game& game = session.game;
};

TEST_F(Session, TableContractPlayBackForwardAndToStart) {
  session.showDeal(owners);
  startWithoutContract(game, owners, NO_SEAT, SPADES, 0, fixtures::noRecordedPlay());
  computeDisplayValues(game);
  EXPECT_EQ(game.values.contractLevels[SPADES][SOUTH], -1) << "the table is pending";

  settle();
  ASSERT_EQ(game.engine.contractTableReady, 1);
  // No worker is started here, so the table is ready as soon as startWithoutContract returns, with
  // no wait.
  CountingGame fresh;
  startWithoutContract(fresh.game, owners, NO_SEAT, SPADES, 0, fixtures::noRecordedPlay());
  ASSERT_EQ(fresh.game.engine.contractTableReady, 1);
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    for (Seat leader = 0; leader < 4; ++leader)
      EXPECT_EQ(game.engine.contractTable[strain][leader],
                fresh.game.engine.contractTable[strain][leader]);
  ASSERT_EQ(game.values.selectedSeat, SOUTH);
  ASSERT_EQ(game.values.selectedStrain, SPADES);
  const int southSpades = game.values.contractLevels[SPADES][SOUTH];

  chooseContract(game, game.values.selectedStrain, game.values.selectedSeat);
  ASSERT_EQ(game.play.toMove, WEST);
  settle();
  // A fatal assertion inside a helper only leaves the helper; the macro ends the test too.
  ASSERT_NO_FATAL_FAILURE(expectValuesOfAFreshEngine(game, owners));
  // West leads, so bestValue counts the defenders' tricks: 4 give level 3, and min stops 9 from
  // giving less than 0.
  EXPECT_EQ(7 - std::min(7, game.values.bestValue), southSpades)
      << "the card values agree with the contract table";

  // bestValues[k] is the best value after k cards, so six plays leave entries 0 to 6.
  std::vector<int> bestValues{game.values.bestValue};
  for (int played = 0; played < 6; ++played) {
    ASSERT_NO_FATAL_FAILURE(playSuggestedCard());
    settle();
    ASSERT_NO_FATAL_FAILURE(expectValuesOfAFreshEngine(game, owners));
    bestValues.push_back(game.values.bestValue);
  }
  ASSERT_EQ(game.play.trickNumber, 1);
  // Read while the worker is idle, to be compared after the walk through Back, Forward and To
  // Start.
  const int searches = session.notes.done;

  for (int back = 5; back >= 3; --back) {
    ASSERT_TRUE(canGoBack(game));
    takeBack(game);
    settle();
    EXPECT_EQ(game.values.bestValue, bestValues[back]) << "Back to card " << back;
  }
  for (int forward = 4; forward <= 6; ++forward) {
    ASSERT_TRUE(canGoForward(game));
    goForward(game);
    settle();
    EXPECT_EQ(game.values.bestValue, bestValues[forward]) << "Forward to card " << forward;
  }
  ASSERT_NO_FATAL_FAILURE(expectValuesOfAFreshEngine(game, owners));

  ASSERT_TRUE(goToStart(game));
  settle();
  EXPECT_EQ(game.play.playIndex, -1);
  EXPECT_EQ(game.values.contractLevels[SPADES][SOUTH], southSpades);
  // From the contract table Forward leads to position 0, before the opening lead, with the
  // contract still in force.
  goForward(game);
  settle();
  EXPECT_EQ(game.play.playIndex, 0);
  EXPECT_EQ(game.values.bestValue, bestValues[0]);
  EXPECT_EQ(session.notes.done, searches) << "nothing on the way needed a new search";
  EXPECT_EQ(session.notes.failed, 0);
}

}  // namespace
}  // namespace tricklet
