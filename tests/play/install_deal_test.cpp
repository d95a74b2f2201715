// The deal the user chose becomes the loaded deal: a file's game waits in the contract table
// ready for Replay, a typed deal without a contract waits there with nothing to replay, and
// a typed contract starts play at once.
#include "play/install_deal.h"

#include <gtest/gtest.h>

#include "play/board_position.h"
#include "play/play_operations.h"
#include "play_fixtures.h"

namespace tricklet {
namespace {

using fixtures::card;

// Installs a chosen deal into a game and checks which of two states follows. With no opening
// leader the game rests at the contract table, playIndex -1; with one, play begins at index 0 and
// that seat is to move. A recorded declarer and recorded cards travel along in the chosen deal,
// and replayNext then takes up first the contract and after it the cards.
TEST(InstallChosenDeal, AFileGameShowsTheDealAndWaitsInTheTableWithTheRecordedGame) {
  fixtures::CountingGame session;
  Game& game = session.game;
  ChosenDeal chosen =
      dealWithoutContract(fixtures::dealOf(u"AK2...", u"543...", u"QJ6...", u"T98..."), 3);
  chosen.deal.declarer = NORTH;
  chosen.deal.strain = HEARTS;
  chosen.deal.play[0] = card("SQ");
  chosen.deal.facts.board = "4";
  installChosenDeal(game, chosen);
  EXPECT_EQ(game.facts.board, "4");

  // The layout has 13 slots a seat, so this is the first of East's, holding East's highest spade.
  EXPECT_EQ(game.display.handLayout[EAST * 13], card("SQ"));
  for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(cardsLeft(game.board, seat), 3);
  EXPECT_EQ(game.board.cardsPerHand, 3);
  EXPECT_EQ(game.play.playIndex, -1);
  EXPECT_EQ(game.play.contractFromTable, 1);
  EXPECT_EQ(game.recorded.recordedDeclarer, NORTH);
  EXPECT_EQ(game.recorded.recordedStrain, HEARTS);

  ASSERT_TRUE(replayNext(game));
  EXPECT_EQ(game.play.toMove, EAST) << "the declarer's left-hand opponent leads, as recorded";
  // The step before only took up the contract at index 0; this one plays the recorded queen and
  // moves to index 1.
  ASSERT_TRUE(replayNext(game));
  EXPECT_EQ(game.play.playIndex, 1);
  EXPECT_FALSE(replayNext(game)) << "the recorded play ends";

  startWithContract(game, EAST, SPADES, chosen.deal.owners);
  EXPECT_EQ(game.facts.board, "") << "a typed deal names no game";
}

TEST(InstallChosenDeal, ATypedDealStartsTheTableOrTheTypedContract) {
  struct Case {
    Seat openingLeader;
    Strain trumps;
    int playIndex;  // -1: the contract table
    Seat toMove;
  };
  // The strain and the seat to move are compared only for the second case, since at the table no
  // contract has been chosen.
  const Case cases[] = {{NO_SEAT, SPADES, -1, NO_SEAT}, {EAST, HEARTS, 0, EAST}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openingLeader);
    fixtures::CountingGame session;
    Game& game = session.game;
    ChosenDeal chosen =
        dealWithoutContract(fixtures::dealOf(u"AK2...", u"543...", u"QJ6...", u"T98..."), 3);
    chosen.openingLeader = c.openingLeader;
    chosen.trumps = c.trumps;
    installChosenDeal(game, chosen);

    EXPECT_EQ(game.board.cardsPerHand, 3);
    for (Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(cardsLeft(game.board, seat), 3);
    EXPECT_EQ(game.play.playIndex, c.playIndex);
    if (c.playIndex == 0) {
      EXPECT_EQ(game.play.toMove, c.toMove);
      EXPECT_EQ(game.play.strain, c.trumps);
    }
    EXPECT_EQ(game.recorded.recordedDeclarer, NO_SEAT);
    EXPECT_FALSE(replayNext(game)) << "a typed deal has no recorded game";
  }
}

}  // namespace
}  // namespace tricklet
