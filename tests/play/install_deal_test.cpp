// A game read from a PBN file becomes the loaded deal in table mode, ready for Replay.
#include "play/install_deal.h"

#include <gtest/gtest.h>

#include "play_fixtures.h"

namespace tricklet {
namespace {

using fixtures::card;

TEST(InstallRecordedDeal, ShowsTheDealAndWaitsInTheTableWithTheRecordedGame) {
  fixtures::CountingGame session;
  Game& game = session.game;
  RecordedDeal deal{};
  deal.owners = fixtures::dealOf(u"AK2...", u"543...", u"QJ6...", u"T98...");
  deal.handSize = 3;
  deal.declarer = NORTH;
  deal.strain = HEARTS;
  deal.level = 0;
  for (CardIndex& slot : deal.play) slot = NO_CARD;
  deal.play[0] = card("SQ");
  deal.facts.board = "4";
  installRecordedDeal(game, deal);
  EXPECT_EQ(game.facts.board, "4");

  EXPECT_EQ(game.display.handLayout[EAST * 13], card("SQ"));
  for (int left : game.display.cardsLeft) EXPECT_EQ(left, 3);
  EXPECT_EQ(game.board.cardsPerHand, 3);
  EXPECT_EQ(game.play.playIndex, -1);
  EXPECT_EQ(game.play.contractFromTable, 1);
  EXPECT_EQ(game.recorded.recordedDeclarer, NORTH);
  EXPECT_EQ(game.recorded.recordedStrain, HEARTS);

  ASSERT_TRUE(replayNext(game));
  EXPECT_EQ(game.play.toMove, EAST) << "the declarer's left-hand opponent leads, as recorded";
  ASSERT_TRUE(replayNext(game));
  EXPECT_EQ(game.play.playIndex, 1);
  EXPECT_FALSE(replayNext(game)) << "the recorded play ends";

  startWithContract(game, EAST, SPADES, deal.owners);
  EXPECT_EQ(game.facts.board, "") << "a typed deal names no game";
}

}  // namespace
}  // namespace tricklet
