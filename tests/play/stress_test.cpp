// Random play, Back, Forward and To Start on random end positions while the worker runs,
// stopped and restarted at every step. Whenever the game comes to rest the values it shows
// must be those a fresh engine finds for the same position.
#include <gtest/gtest.h>

#include <random>

#include "play/play_operations.h"
#include "play_fixtures.h"
#include "tests/support/random_deals.h"

namespace tricklet {
namespace {

using fixtures::CountingGame;
using testing::randomDeal;

constexpr int DEALS = 80;
constexpr int OPERATIONS_PER_DEAL = 60;

// Some card toMove may play, starting the search at a random card.
bool playRandomCard(Game& game, std::mt19937& random) {
  const CardIndex first = static_cast<CardIndex>(random() % 52);
  for (int offset = 0; offset < 52; ++offset)
    if (playCard(game, (first + offset) % 52)) return true;
  return false;
}

TEST(Stress, ValuesAtRestEqualAFreshEnginesWhileJobsAreStoppedAndRestarted) {
  std::mt19937 random(20261222);
  int quietPoints = 0;
  for (int deal = 0; deal < DEALS; ++deal) {
    const CardOwners owners = randomDeal(random, 2 + static_cast<int>(random() % 7));
    CountingGame session;
    Game& game = session.game;
    ASSERT_TRUE(game.worker.startWorker());
    if (random() % 2)
      startWithoutContract(game, owners, NO_SEAT, SPADES, 0, fixtures::noRecordedPlay());
    else
      startWithContract(game, static_cast<Seat>(random() % 4), static_cast<Strain>(random() % 5),
                        owners);

    for (int step = 0; step < OPERATIONS_PER_DEAL; ++step) {
      const unsigned operation = random() % 10;
      if (game.play.playIndex < 0 && operation < 5)
        chooseContract(game, static_cast<Strain>(random() % 5), static_cast<Seat>(random() % 4));
      else if (operation < 5)
        playRandomCard(game, random);
      else if (operation < 7)
        takeBack(game);
      else if (operation < 8)
        goForward(game);
      else if (operation < 9)
        goToStart(game);
      else {
        game.worker.waitUntilIdle();
        ++quietPoints;
        if (game.play.playIndex < 0)
          ASSERT_EQ(game.engine.contractTableReady, 1);
        else
          ASSERT_NO_FATAL_FAILURE(fixtures::expectValuesOfAFreshEngine(game, owners));
      }
    }
    game.worker.waitUntilIdle();
    EXPECT_EQ(session.notes.failed, 0);
  }
  EXPECT_GT(quietPoints, DEALS);
}

}  // namespace
}  // namespace tricklet
