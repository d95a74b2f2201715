// The trick rules and the navigation through the play, on a game without worker thread:
// every job runs inline, and the DONE count is the number of searches started.
#include "play/play_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "play/board_position.h"
#include "play_fixtures.h"

namespace tricklet {
namespace {

using fixtures::card;
using fixtures::CountingGame;
using fixtures::dealOf;
using fixtures::noRecordedPlay;
using fixtures::positionOf;

// One card a hand: each seat holds just the card it plays to the trick.
struct TrickCase {
  // Becomes part of the GoogleTest test name, so it must be unique and hold no spaces or
  // punctuation.
  const char* name;
  Strain strain;
  // The card at position i belongs to the seat (leader + i) & 3, so after a North lead the last
  // card is West's.
  Seat leader;
  const char* cards[4];  // in order of play
  Seat winner;
  // Counts ruffs, not trump cards: when trumps are led it stays 0, as in TrumpLeadHighestWins,
  // where three spades fall.
  int trumpsInTrick;
  // Leaves out the lead itself: HK, HA, S2, S3 gives 1, for the ace alone.
  int followersInTrick;
};

class TrickRules : public ::testing::TestWithParam<TrickCase> {};

// Deals each seat just its card of the case, so following suit never forbids a play, and reads the
// finished trick from the play state. The trick fields must survive the fourth card, because the
// winner and both counts are read after the trick is complete.
TEST_P(TrickRules, DecideTheWinnerAndCountTheTrick) {
  const TrickCase& trick = GetParam();
  CountingGame session;
  Game& game = session.game;
  CardOwners owners = noOwners();
  for (int position = 0; position < 4; ++position)
    owners[card(trick.cards[position])] = (trick.leader + position) & 3;
  startWithContract(game, trick.leader, trick.strain, owners);
  for (const char* name : trick.cards) ASSERT_TRUE(playCard(game, card(name))) << name;

  EXPECT_EQ(game.play.winningSeat, trick.winner);
  EXPECT_EQ(game.play.toMove, trick.winner) << "the winner leads next";
  EXPECT_EQ(game.play.trumpsInTrick, trick.trumpsInTrick);
  EXPECT_EQ(game.play.followersInTrick, trick.followersInTrick);
  EXPECT_EQ(game.play.trickNumber, 1);
  EXPECT_EQ(game.play.eastWestTricks, sideOf(trick.winner) == WEST_EAST ? 1 : 0);
  // The deal is played out: that position needs no search.
  EXPECT_EQ(game.engine.valuesReady[4], 1);
  EXPECT_EQ(session.notes.done, 4) << "one search per position before the last card";
  // Offers all 52 cards in turn, so it also shows that no card can be played once the hands are
  // empty.
  EXPECT_EQ(fixtures::playAnyCard(game), NO_CARD);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, TrickRules, ::testing::Values(
    TrickCase{"RuffAndOverruff",         SPADES,  WEST,  {"HK", "HA", "S2", "S3"}, SOUTH, 2, 1},
    TrickCase{"UnderruffLoses",          SPADES,  WEST,  {"H2", "S5", "S3", "HA"}, NORTH, 2, 1},
    TrickCase{"NotrumpDiscardsNeverWin", NOTRUMP, WEST,  {"H2", "SA", "H3", "SK"}, EAST,  0, 1},
    TrickCase{"TrumpLeadHighestWins",    SPADES,  WEST,  {"S5", "S2", "SA", "HK"}, EAST,  0, 2},
    TrickCase{"HeartsTrumpRuffSpade",    HEARTS,  NORTH, {"SA", "H2", "SK", "SQ"}, EAST,  1, 2},
    TrickCase{"ClubsTrumpRuffDiamond",   CLUBS,   WEST,  {"DA", "C2", "DK", "DQ"}, NORTH, 1, 2},
    TrickCase{"SpadeDiscardWithHearts",  HEARTS,  WEST,  {"H3", "SA", "H4", "H2"}, EAST,  0, 2}),
    [](const ::testing::TestParamInfo<TrickCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(PlayCard, FollowSuitDutyEndsWithTheLastCardOfTheSuit) {
  CountingGame session;
  Game& game = session.game;
  // West holds two hearts and each other hand one heart and one club, so the first heart trick
  // uses up the others' hearts and the second lets them discard.
  startWithContract(game, WEST, NOTRUMP, dealOf(u".AK..", u".2..2", u".3..3", u".4..4"));
  ASSERT_TRUE(playCard(game, card("HA")));
  // One card has been played, so the snapshot includes the led suit, the winning seat and the
  // counts of the trick in progress.
  const std::vector<int> beforeRefusal = positionOf(game);
  EXPECT_FALSE(playCard(game, card("C2")));
  EXPECT_EQ(positionOf(game), beforeRefusal) << "a refused card changes nothing";
  ASSERT_TRUE(playCard(game, card("H2")));
  // East is bound in the same way as North was, as long as the heart three is in hand.
  EXPECT_FALSE(playCard(game, card("C3")));
  ASSERT_TRUE(playCard(game, card("H3")));
  ASSERT_TRUE(playCard(game, card("H4")));
  ASSERT_EQ(game.play.toMove, WEST);
  ASSERT_TRUE(playCard(game, card("HK")));
  EXPECT_TRUE(playCard(game, card("C2"))) << "North has no heart left";
}

TEST(PlayCard, RefusesWhatCannotBePlayedAndChangesNothing) {
  CountingGame session;
  Game& game = session.game;
  EXPECT_FALSE(playCard(game, card("SA"))) << "no deal loaded";

  const CardOwners owners = dealOf(u"AK..", u"QJ..", u"T9..", u"87..");
  startWithoutContract(game, owners, NO_SEAT, SPADES, 0, noRecordedPlay());
  EXPECT_FALSE(playCard(game, card("SA"))) << "the contract table is shown";

  // Two cards a hand make an end position, in which the chosen seat leads, so West may play the
  // ace next.
  chooseContract(game, NOTRUMP, WEST);
  ASSERT_TRUE(playCard(game, card("SA")));
  const std::vector<int> position = positionOf(game);
  const int searches = session.notes.done;
  // North is to move. The list covers the empty mark, numbers past the last card 51, the card just
  // played, cards that West and East still hold, and a heart that was dealt to nobody.
  for (CardIndex refused : {NO_CARD, 52, 1000, card("SA"), card("SK"), card("ST"), card("HA")})
    EXPECT_FALSE(playCard(game, refused)) << refused;
  EXPECT_EQ(positionOf(game), position);
  EXPECT_EQ(session.notes.done, searches);
}

// Three cards a hand in notrump, West on lead: enough for a trick boundary.
CardOwners threeCardDeal() { return dealOf(u"AK2...", u"543...", u"QJ6...", u"T98..."); }

TEST(Navigation, BackAndForwardOverATrickBoundaryRestoreThePositionWithoutSearching) {
  CountingGame session;
  Game& game = session.game;
  startWithContract(game, WEST, NOTRUMP, threeCardDeal());
  // Entry i is the position after i cards, entry 0 being the one before the lead; five cards make
  // six entries.
  std::vector<std::vector<int>> positions{positionOf(game)};
  for (const char* name : {"S2", "S5", "SQ", "ST", "SJ"}) {
    ASSERT_TRUE(playCard(game, card(name))) << name;
    positions.push_back(positionOf(game));
  }
  ASSERT_EQ(game.play.trickNumber, 1);
  ASSERT_EQ(game.play.eastWestTricks, 1) << "East's queen won";
  const int searches = session.notes.done;

  // Starts after five cards. The first step takes back the lead to the second trick, and the next
  // one reopens the finished first trick, which must restore its led suit, winner and counts and
  // give back the trick won by East.
  for (int back = 4; back >= 1; --back) {
    ASSERT_TRUE(canGoBack(game));
    takeBack(game);
    EXPECT_EQ(positionOf(game), positions[back]) << "after Back to card " << back;
  }
  // Ends at index 5, where the history ends, so no further step forward is possible.
  for (int forward = 2; forward <= 5; ++forward) {
    ASSERT_TRUE(canGoForward(game));
    goForward(game);
    EXPECT_EQ(positionOf(game), positions[forward]) << "after Forward to card " << forward;
  }
  EXPECT_FALSE(canGoForward(game));
  EXPECT_EQ(session.notes.done, searches) << "every position on the way was complete";
}

// What each hand shows follows the board, whatever the suit rotation of the contract.
TEST(CardsLeft, CountTheCardsStillHeldThroughPlayAndBack) {
  CountingGame session;
  Game& game = session.game;
  // Hearts as trumps change the order of suits on the board, yet the spade played next must still
  // be counted against West's hand.
  startWithContract(game, WEST, HEARTS, threeCardDeal());
  ASSERT_TRUE(playCard(game, card("S2")));
  EXPECT_EQ(cardsLeft(game.board, WEST), 2);
  for (Seat seat : {NORTH, EAST, SOUTH}) EXPECT_EQ(cardsLeft(game.board, seat), 3);
  takeBack(game);
  EXPECT_EQ(cardsLeft(game.board, WEST), 3);
}

TEST(Navigation, PlayingAnotherCardAfterBackCutsTheHistory) {
  CountingGame session;
  Game& game = session.game;
  startWithContract(game, WEST, NOTRUMP, threeCardDeal());
  for (const char* name : {"S2", "S5", "SQ", "ST", "SJ"}) ASSERT_TRUE(playCard(game, card(name)));
  // Three steps back from five cards leave two played, in the middle of the first trick.
  takeBack(game);
  takeBack(game);
  takeBack(game);
  ASSERT_EQ(game.play.playIndex, 2) << "East to play to the first trick again";
  ASSERT_TRUE(canGoForward(game));

  const int searches = session.notes.done;
  ASSERT_TRUE(playCard(game, card("S6")));  // East keeps the queen this time
  EXPECT_FALSE(canGoForward(game));
  // The history now ends after three cards, which is no complete trick and three cards of the
  // next.
  EXPECT_EQ(game.play.historyTricks, 0);
  EXPECT_EQ(game.play.historyPosition, 3);
  EXPECT_EQ(session.notes.done, searches + 1) << "the new position is searched";
  // Rows 4 and 5 were completed on the line through the queen. They must be reset, because a row
  // marked complete is not searched again and would show the values of the abandoned line.
  for (int row = 4; row <= 52; ++row) EXPECT_EQ(game.engine.valuesReady[row], 0) << row;
}

TEST(Navigation, TableModeBackReturnsToTheTableAndTheSameContractKeepsItsHistory) {
  CountingGame session;
  Game& game = session.game;
  // The end position has its table flag set without a job, so the game can rest at the table with
  // no worker running.
  startWithoutContract(game, threeCardDeal(), NO_SEAT, SPADES, 0, noRecordedPlay());
  EXPECT_EQ(game.engine.contractTableReady, 1) << "an end position gets no table job";
  EXPECT_FALSE(canGoForward(game)) << "no contract chosen yet";
  EXPECT_FALSE(goToStart(game));

  chooseContract(game, HEARTS, EAST);
  EXPECT_EQ(game.play.toMove, EAST) << "in an end position the chosen seat leads";
  // The trump suit is moved to board suit 0; going back to the table has to undo this, as checked
  // below.
  EXPECT_EQ(game.board.suitMap[HEARTS], 0);
  ASSERT_TRUE(playCard(game, card("SQ")));
  ASSERT_TRUE(playCard(game, card("ST")));
  takeBack(game);
  takeBack(game);
  // At index 0 a game begun from the table can still step back once, to index -1, whereas a game
  // begun with a contract cannot.
  ASSERT_TRUE(canGoBack(game)) << "table mode: the first card goes back to the table";
  takeBack(game);
  EXPECT_EQ(game.play.playIndex, -1);
  EXPECT_EQ(game.board.suitMap[HEARTS], HEARTS) << "suit order restored";
  EXPECT_FALSE(canGoBack(game));
  ASSERT_TRUE(canGoForward(game));

  // Taken after three searches, for the positions after no, one and two cards; revisiting these
  // must not raise the count.
  const int searches = session.notes.done;
  goForward(game);  // takes up the contract chosen last
  EXPECT_EQ(game.play.playIndex, 0);
  EXPECT_EQ(game.play.strain, HEARTS);
  EXPECT_TRUE(canGoForward(game)) << "history kept";
  goForward(game);
  goForward(game);
  EXPECT_EQ(game.play.playIndex, 2);
  EXPECT_EQ(session.notes.done, searches) << "known positions are not searched again";

  EXPECT_TRUE(goToStart(game));
  EXPECT_EQ(game.play.playIndex, -1);
  // The seat is the same and only the strain differs, which is enough to drop the history.
  chooseContract(game, NOTRUMP, EAST);
  EXPECT_FALSE(canGoForward(game)) << "another contract starts a new history";
  EXPECT_EQ(game.play.isTrumpContract, 0);
}

TEST(Navigation, FixedModeStopsAtTheFirstCard) {
  CountingGame session;
  Game& game = session.game;
  startWithContract(game, NORTH, SPADES, threeCardDeal());
  EXPECT_FALSE(canGoBack(game));
  // With no table to return to, the start of the play is index 0, and the game is already there.
  EXPECT_FALSE(goToStart(game));
  ASSERT_TRUE(playCard(game, card("S5")));
  ASSERT_TRUE(playCard(game, card("SQ")));
  EXPECT_TRUE(goToStart(game));
  EXPECT_EQ(game.play.playIndex, 0);
  EXPECT_EQ(game.play.toMove, NORTH);
  EXPECT_EQ(game.board.suitMap[SPADES], 0) << "the rotation stays";
  // One bit stands for each of the 13 ranks. The deal holds twelve spades, all but the seven, so
  // the full mask less that bit must return once both played spades are back.
  EXPECT_EQ(game.board.remaining[0], 0x1FFFu & ~rankBit(card("S7"))) << "every spade back";
  EXPECT_FALSE(canGoBack(game));
  EXPECT_TRUE(canGoForward(game));
  goForward(game);
  EXPECT_EQ(game.play.playIndex, 1);
}

TEST(Navigation, FullDealLeaderIsTheDeclarersLeftHandOpponent) {
  CountingGame session;
  Game& game = session.game;
  ASSERT_TRUE(game.worker.startWorker()) << "the table job runs in the background";
  startWithoutContract(game, fixtures::fullDeal(), NO_SEAT, SPADES, 0, noRecordedPlay());
  // South declares and West, the next seat round, leads. In an end position the same call would
  // put South itself on lead.
  chooseContract(game, SPADES, SOUTH);
  EXPECT_EQ(game.play.toMove, WEST);
  EXPECT_EQ(game.play.tricks[0].leader, WEST);
}

TEST(PlayAnalysis, NoneLeavesEveryAnalysisToTheCaller) {
  CountingGame session;
  Game& game = session.game;
  // Must be set before the deal is started, since starting a deal can already start a job.
  game.playAnalysis = PlayAnalysis::NONE;
  startWithoutContract(game, fixtures::fullDeal(), NO_SEAT, SPADES, 0, noRecordedPlay());
  EXPECT_EQ(game.engine.contractTableReady, 0) << "no table job";
  // Choosing, returning to the table and choosing the same contract again covers both the new
  // history and the kept one.
  chooseContract(game, NOTRUMP, NORTH);
  takeBack(game);
  chooseContract(game, NOTRUMP, NORTH);

  const CardOwners owners = threeCardDeal();
  startWithContract(game, WEST, NOTRUMP, owners);
  // Plays, steps back and forward over cards already played and returns to the start, so each kind
  // of move gets its chance to start a search.
  for (const char* name : {"S2", "S5", "SQ", "ST", "SJ"}) ASSERT_TRUE(playCard(game, card(name)));
  takeBack(game);
  goForward(game);
  ASSERT_TRUE(goToStart(game));
  goForward(game);
  EXPECT_EQ(session.notes.done + session.notes.failed, 0);
  EXPECT_EQ(game.engine.nodesSearched, 0u);
  for (int row = 0; row <= 52; ++row) EXPECT_EQ(game.engine.valuesReady[row], 0) << row;

  // The game stands after one card here, so only row 1 is searched. Without a worker thread the
  // job has finished when the call returns.
  startCardValuesJob(game);
  EXPECT_EQ(session.notes.done, 1) << "the one analysis asked for";
  fixtures::expectValuesOfAFreshEngine(game, owners);
}

TEST(Replay, CursorFollowsTheRecordedPlayWhicheverCommandPlaysIt) {
  CountingGame session;
  Game& game = session.game;
  CardIndex recorded[52];
  std::copy(noRecordedPlay(), noRecordedPlay() + 52, recorded);
  // South declares an end position, so West leads; the fourth recorded card is not South's.
  const char* names[] = {"SA", "S3", "S6", "HA"};
  for (int index = 0; index < 4; ++index) recorded[index] = card(names[index]);
  startWithoutContract(game, threeCardDeal(), SOUTH, NOTRUMP, 0, recorded);
  EXPECT_EQ(nextRecordedCard(game), NO_CARD) << "no card while the table is shown";
  EXPECT_EQ(recordedContractRow(game), WEST) << "the table row of the seat that leads";

  ASSERT_TRUE(replayNext(game)) << "the recorded contract";
  EXPECT_EQ(game.play.toMove, WEST);
  EXPECT_EQ(game.play.declarer, WEST) << "the chosen row, as a click on it would choose";
  // Taking up the contract plays no card, so the cursor, which counts the recorded cards played,
  // is still 0.
  EXPECT_EQ(game.recorded.replayCursor, 0);
  EXPECT_EQ(nextRecordedCard(game), card("SA"));
  ASSERT_TRUE(replayNext(game));
  ASSERT_TRUE(playCard(game, card("S3"))) << "the recorded card, played by hand";
  EXPECT_EQ(game.recorded.replayCursor, 2);

  // The record has the spade six here. The queen is legal, so it is played, but the cursor stays
  // at 2 and no recorded card is offered while the play is off the record.
  ASSERT_TRUE(playCard(game, card("SQ")));  // leaves the record
  EXPECT_EQ(game.recorded.replayCursor, 2);
  EXPECT_EQ(nextRecordedCard(game), NO_CARD);
  EXPECT_FALSE(replayNext(game));
  takeBack(game);
  EXPECT_EQ(nextRecordedCard(game), card("S6")) << "back where the play left the record";
  // Brings the play to index 3, where South is to move and the recorded card is the heart that
  // cannot be played.
  ASSERT_TRUE(replayNext(game));
  EXPECT_EQ(game.recorded.replayCursor, 3);

  const std::vector<int> position = positionOf(game);
  EXPECT_FALSE(canReplay(game)) << "the recorded heart is not South's";
  EXPECT_FALSE(replayNext(game)) << "South does not hold the recorded heart";
  EXPECT_EQ(positionOf(game), position);
}

// The worker runs so that each card stops the search of the one before.
TEST(Replay, AWholeRecordedGameEndsAtTheLastCard) {
  CountingGame scribe;
  ASSERT_TRUE(scribe.game.worker.startWorker());
  startWithContract(scribe.game, WEST, HEARTS, fixtures::fullDeal());
  CardIndex recorded[52];
  // The assignment inside the assertion both plays and records a card; GoogleTest evaluates the
  // argument once, so each pass plays one card. Taking the first legal card 52 times gives a
  // complete legal game.
  for (CardIndex& entry : recorded) ASSERT_NE(entry = fixtures::playAnyCard(scribe.game), NO_CARD);

  CountingGame session;
  Game& game = session.game;
  ASSERT_TRUE(game.worker.startWorker());
  // South as declarer puts West on lead, the same leader and trumps as in the scribe's game; with
  // another leader the first recorded card would not be playable.
  startWithoutContract(game, fixtures::fullDeal(), SOUTH, HEARTS, 4, recorded);
  EXPECT_EQ(recordedContractRow(game), SOUTH) << "a full deal's row is the declarer's";
  EXPECT_FALSE(canGoToStart(game)) << "already at the table";
  // Makes 53 steps: step 0 takes up the contract and steps 1 to 52 play the cards.
  for (int step = 0; step <= 52; ++step) {
    ASSERT_TRUE(canReplay(game)) << step;
    ASSERT_TRUE(replayNext(game)) << step;
  }
  EXPECT_FALSE(canReplay(game)) << "past the end";
  EXPECT_TRUE(canGoToStart(game));
  EXPECT_EQ(game.play.playIndex, 52);
  EXPECT_EQ(game.play.trickNumber, 13);
  EXPECT_EQ(game.recorded.replayCursor, 52);
  EXPECT_EQ(nextRecordedCard(game), NO_CARD) << "nothing follows the 52nd card";
  EXPECT_FALSE(replayNext(game));
  // The same cards in the same order must give the same tricks, whichever way they were played.
  EXPECT_EQ(game.play.eastWestTricks, scribe.game.play.eastWestTricks);
  game.worker.waitUntilIdle();
  EXPECT_EQ(game.engine.valuesReady[52], 1);
}

TEST(Replay, RefusesWhatTheFileRecordedWrongly) {
  CountingGame session;
  Game& game = session.game;
  CardIndex recorded[52];
  for (CardIndex& entry : recorded) entry = 77;  // whatever a file held
  startWithoutContract(game, threeCardDeal(), NO_SEAT, SPADES, 0, recorded);
  EXPECT_FALSE(replayNext(game)) << "no recorded declarer";
  EXPECT_EQ(game.play.playIndex, -1);

  // The recorded contract is valid this time, so it is taken up although the cards are not; a
  // recorded card is judged only when its turn comes.
  startWithoutContract(game, threeCardDeal(), WEST, SPADES, 0, recorded);
  ASSERT_TRUE(replayNext(game));
  EXPECT_EQ(nextRecordedCard(game), NO_CARD) << "77 is not a card";
  EXPECT_FALSE(replayNext(game));
  EXPECT_EQ(game.play.playIndex, 0);

  takeBack(game);
  // Neither a missing seat nor a strain of 5 may start play, so both calls leave the game at the
  // table.
  chooseContract(game, SPADES, NO_SEAT);
  chooseContract(game, 5, WEST);
  EXPECT_EQ(game.play.playIndex, -1) << "no such contract";
}

}  // namespace
}  // namespace tricklet
