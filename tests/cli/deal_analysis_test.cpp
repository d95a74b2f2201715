/*
 * Checks the deal analysis on a game object: whole trick tables, single strain columns, the replay
 * of played cards and the values of the cards the mover may play. Expected numbers come from a
 * reference solver, from a second game object or from deals whose result is plain. A game usually
 * answers many questions in a row, so anything wrongly kept from an earlier deal shows as a wrong
 * number. Card values need a position first: replayPosition sets it in the game, and
 * computeMoverValues works from there.
 */
#include "cli/deal_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cli/notation.h"
#include "cli/random_deals.h"
#include "pbn/game_tags.h"
#include "tests/support/random_deals.h"
#include "tests/support/reference_solver.h"

namespace tricklet::cli {
namespace {

using tricklet::testing::randomDeal;
using tricklet::testing::randomPlay;
using tricklet::testing::referenceCardValues;
using tricklet::testing::referenceLegalCards;
using tricklet::testing::referenceToMove;
using tricklet::testing::referenceTricks;

// A return of 0 from parsePbnDeal counts as a refused deal, and the text is printed to tell which
// literal it was.
CardOwners dealOf(const char* text) {
  CardOwners owners;
  EXPECT_NE(parsePbnDeal(text, owners), 0) << text;
  return owners;
}

// Every seat holds one whole suit: the side holding the trump suit takes all 13 tricks
// whoever leads, and in notrump the opening leader runs its suit.
TEST(TrickTable, FullDealOfSolidSuits) {
  const auto game = makeAnalysisGame();
  TrickTable table;
  ASSERT_TRUE(computeTrickTable(*game,
                                dealOf("N:AKQJT98765432... .AKQJT98765432.. "
                                       "..AKQJT98765432. ...AKQJT98765432"),
                                table));
  EXPECT_EQ(table.cardsPerHand, 13);
  // Indexed by strain in the order spades, hearts, diamonds, clubs, the order in which the deal
  // above hands out the suits from North round to West.
  const Seat suitHolder[4] = {NORTH, EAST, SOUTH, WEST};
  for (Seat declarer = 0; declarer < 4; ++declarer) {
    // The seat after the declarer leads, and no other hand can follow to its 13-card suit, so the
    // declarer's side gets nothing.
    EXPECT_EQ(table.tricks[declarer][NOTRUMP], 0) << seatLetter(declarer);
    for (Strain strain = 0; strain < 4; ++strain)
      EXPECT_EQ(table.tricks[declarer][strain],
                sideOf(declarer) == sideOf(suitHolder[strain]) ? 13 : 0)
          << seatLetter(declarer) << ' ' << strainName(strain);
  }
}

// The same game answers deal after deal: its table is kept for the same deal and must be
// dropped for a different one.
TEST(TrickTable, EndPositionsMatchTheReference) {
  std::mt19937 random(4711);
  const auto game = makeAnalysisGame();
  for (int round = 0; round < 240; ++round) {
    // Rounds cycle through 1, 2 and 3 cards per hand, so neighbouring rounds differ in size as
    // well as in cards.
    const int cardsPerHand = 1 + round % 3;
    const CardOwners owners = randomDeal(random, cardsPerHand);
    TrickTable table;
    ASSERT_TRUE(computeTrickTable(*game, owners, table));
    ASSERT_EQ(table.cardsPerHand, cardsPerHand);
    for (Seat declarer = 0; declarer < 4; ++declarer)
      for (Strain strain = 0; strain < 5; ++strain) {
        // The reference counts tricks for the side of the opening leader, the seat after the
        // declarer. With 3 cards per hand and 1 trick for the leader's side, the table must hold
        // 2.
        ASSERT_EQ(table.tricks[declarer][strain],
                  cardsPerHand - referenceTricks(owners, nextSeat(declarer), strain))
            << formatPbnDeal(owners, NORTH) << " declarer " << seatLetter(declarer) << " in "
            << strainName(strain);
      }
  }
}

// The table command's parts: one game takes strains of different deals in any order, keeping
// its table within a deal and dropping it between deals, and fills only the strain's column.
TEST(TrickTable, StrainsOfInterleavedDealsMatchTheWholeTable) {
  std::mt19937 random(2024);
  const auto whole = makeAnalysisGame();
  const auto parts = makeAnalysisGame();
  for (int round = 0; round < 40; ++round) {
    const int cardsPerHand = 1 + round % 4;
    const CardOwners deals[2] = {randomDeal(random, cardsPerHand),
                                 randomDeal(random, cardsPerHand)};
    TrickTable expected[2];
    TrickTable tables[2];
    bool asked[2][5] = {};
    for (int deal = 0; deal < 2; ++deal) {
      ASSERT_TRUE(computeTrickTable(*whole, deals[deal], expected[deal]));
      // No trick count is -1, so a column that was never asked for can be told from one whose
      // result is 0.
      for (auto& row : tables[deal].tricks)
        for (int& tricks : row) tricks = -1;
    }
    // Ten random draws over two deals with five strains repeat some pairs and usually leave others
    // out; asked remembers which columns must be filled when the tables are compared.
    for (int step = 0; step < 10; ++step) {
      const int deal = static_cast<int>(random() % 2);
      const Strain strain = static_cast<Strain>(random() % 5);
      ASSERT_TRUE(computeStrainTricks(*parts, deals[deal], strain, tables[deal]));
      asked[deal][strain] = true;
    }
    for (int deal = 0; deal < 2; ++deal)
      for (Seat declarer = 0; declarer < 4; ++declarer)
        for (Strain strain = 0; strain < 5; ++strain)
          ASSERT_EQ(tables[deal].tricks[declarer][strain],
                    asked[deal][strain] ? expected[deal].tricks[declarer][strain] : -1)
              << formatPbnDeal(deals[deal], NORTH) << " declarer " << seatLetter(declarer) << " in "
              << strainName(strain);
  }
}

// Positions at every point of a trick, after cards played across tricks, in every strain.
TEST(MoverValues, PositionsAlongThePlayMatchTheReference) {
  std::mt19937 random(1913);
  const auto game = makeAnalysisGame();
  for (int round = 0; round < 400; ++round) {
    const int cardsPerHand = 2 + round % 3;
    const CardOwners owners = randomDeal(random, cardsPerHand);
    const Strain strain = static_cast<Strain>(random() % 5);
    const Seat leader = static_cast<Seat>(random() % 4);
    // The remainder is at most one less than the number of cards in the deal, so at least one card
    // is left to play: with 2 cards per hand, 0 to 7 cards have been played.
    const int playCount = static_cast<int>(random() % (4 * cardsPerHand));
    const std::vector<CardIndex> played = randomPlay(random, owners, leader, strain, playCount);

    // The replay leaves the game at the position after the played cards. It has to come before
    // computeMoverValues, which is given only the game.
    const ReplayOutcome outcome = replayPosition(*game, owners, strain, leader, played);
    ASSERT_EQ(outcome.fault, PlayFault::NONE);
    std::vector<CardValue> values;
    ASSERT_TRUE(computeMoverValues(*game, values));
    EXPECT_EQ(game->play.toMove, referenceToMove(owners, played, leader, strain));
    std::vector<CardIndex> legal = referenceLegalCards(owners, played, leader, strain);
    const std::vector<int> expected = referenceCardValues(owners, played, leader, strain);
    // computeMoverValues lists the cards by suit and, within a suit, from high to low. The
    // reference's list is brought into that order so the two can be compared place by place.
    std::sort(legal.begin(), legal.end(), [](CardIndex a, CardIndex b) {
      return suitOf(a) != suitOf(b) ? suitOf(a) < suitOf(b) : rankOf(a) > rankOf(b);
    });
    ASSERT_EQ(values.size(), legal.size()) << formatPbnDeal(owners, NORTH);
    for (std::size_t at = 0; at < legal.size(); ++at) {
      ASSERT_EQ(values[at].card, legal[at]);
      // The expected values are indexed by card, not by place in the list of legal cards.
      ASSERT_EQ(values[at].tricks, expected[legal[at]])
          << formatPbnDeal(owners, NORTH) << " " << strainName(strain) << " leader "
          << seatLetter(leader) << " after " << played.size() << " cards, " << cardName(legal[at]);
    }
  }
}

TEST(MoverValues, CompletePlayHasNoCards) {
  const auto game = makeAnalysisGame();
  const CardOwners owners = dealOf("N:A... K... Q... J...");
  // Ranks run up to 12 for the ace, so West leads the jack (9), and the ace, king and queen follow
  // from North, East and South.
  ASSERT_EQ(replayPosition(
                *game, owners, NOTRUMP, WEST,
                {cardOf(SPADES, 9), cardOf(SPADES, 12), cardOf(SPADES, 11), cardOf(SPADES, 10)})
                .fault,
            PlayFault::NONE);
  // The list starts with an entry so that the check for an empty one proves that old contents are
  // cleared.
  std::vector<CardValue> values{{0, 0}};
  EXPECT_TRUE(computeMoverValues(*game, values));
  EXPECT_TRUE(values.empty());
  // North's ace won the only trick, so North is to move although no card is left.
  EXPECT_EQ(game->play.toMove, NORTH);
}

TEST(ReplayPosition, RefusesTheFirstCardThatCannotBePlayed) {
  // North AK of spades and a heart, East two low spades and a club, and so on.
  const CardOwners owners = dealOf("N:AK.2.. 32..2. 54...2 76.3..");
  // The third cards are the diamond two for East, the club two for South and the heart three for
  // West. Card numbers count from 0, so a refused second card has number 1. After "SA", East holds
  // the diamond two but also spades, hence NOT_FOLLOWING_SUIT. In the last row West's heart three
  // beats North's two in the third trick, so West is to move when the thirteenth card, number 12,
  // is refused.
  const struct {
    const char* played;
    PlayFault fault;
    std::size_t cardNumber;
    Seat toMove;
  } cases[] = {
      {"SA S3 S5 S7", PlayFault::NONE, 0, NO_SEAT},
      {"SA S3 S5 S7 SK S2 S4 S6 H2 D2 C2 H3", PlayFault::NONE, 0, NO_SEAT},
      {"S3", PlayFault::NOT_HELD, 0, NORTH},    // East's card, North to lead
      {"SA SA", PlayFault::NOT_HELD, 1, EAST},  // played already
      {"SA D2", PlayFault::NOT_FOLLOWING_SUIT, 1, EAST},
      {"SA S3 S5 S7 SK S2 S4 S6 H2 D2 C2 H3 SA", PlayFault::PLAY_COMPLETE, 12, WEST},
  };
  const auto game = makeAnalysisGame();
  for (const auto& test : cases) {
    std::vector<CardIndex> cards;
    for (const std::string& word : splitWords(test.played)) cards.push_back(parseCard(word));
    const ReplayOutcome outcome = replayPosition(*game, owners, NOTRUMP, NORTH, cards);
    EXPECT_EQ(outcome.fault, test.fault) << test.played;
    // The card number and the seat to move are compared only for a refused card.
    if (test.fault == PlayFault::NONE) continue;
    EXPECT_EQ(outcome.cardNumber, test.cardNumber) << test.played;
    EXPECT_EQ(outcome.toMove, test.toMove) << test.played;
  }
}

// Running out of table memory is a failure, never a table; the same game then answers
// correctly once memory is there again.
TEST(TrickTable, OutOfMemoryFailsAndTheGameRecovers) {
  const CardOwners owners = benchDeals(1).front();
  const auto fresh = makeAnalysisGame();
  TrickTable expected;
  ASSERT_TRUE(computeTrickTable(*fresh, owners, expected));

  const auto game = makeAnalysisGame();
  // With a limit of 1 this deal cannot be finished, so both the table and the card values must
  // report failure through their return value.
  game->engine.table.setBlockLimit(1);
  TrickTable table;
  EXPECT_FALSE(computeTrickTable(*game, owners, table));
  std::vector<CardValue> values;
  // With no cards played, the replay puts the game at West's opening lead.
  replayPosition(*game, owners, SPADES, WEST, {});
  EXPECT_FALSE(computeMoverValues(*game, values));

  // With 0 the same game can finish again. Its results are compared with those of a game that
  // never ran short, so anything wrong left by the failed attempts would show.
  game->engine.table.setBlockLimit(0);
  ASSERT_TRUE(computeTrickTable(*game, owners, table));
  for (Seat declarer = 0; declarer < 4; ++declarer)
    for (Strain strain = 0; strain < 5; ++strain)
      EXPECT_EQ(table.tricks[declarer][strain], expected.tricks[declarer][strain]);
}

}  // namespace
}  // namespace tricklet::cli
