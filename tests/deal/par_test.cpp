/*
 * Checks bridge scoring and the par result, the score reached when both sides bid their best.
 * Tests fill a HandTable with the tricks of each declarer in each strain and pass it with dealer
 * and vulnerability to computePar, whose result then goes through the text functions. Par scores
 * are seen from North-South, so a negative one is a gain for West-East, while contractScore counts
 * for the declarer's own side.
 */
#include "deal/par.h"

#include <gtest/gtest.h>

#include <string>

namespace tricklet {
namespace {

// A hand-made trick table: by default every declarer takes 6 tricks in every strain, so
// nobody makes anything; cases raise the entries they are about.
struct HandTable {
  // Indexed by declarer, then strain; 6 is one trick short of the lowest contract.
  int tricks[4][5];
  HandTable() {
    for (auto& row : tricks)
      for (int& entry : row) entry = 6;
  }
  HandTable& side(Side side, Strain strain, int count) {
    tricks[side == NORTH_SOUTH ? NORTH : WEST][strain] = count;
    tricks[side == NORTH_SOUTH ? SOUTH : EAST][strain] = count;
    return *this;
  }
  HandTable& everyStrain(Side side, int count) {
    // The parameter hides the method of the same name, hence this->.
    for (Strain strain = 0; strain < 5; ++strain) this->side(side, strain, count);
    return *this;
  }
  // Sets one declarer alone. Call it after side(), which would overwrite the entry.
  HandTable& seat(Seat declarer, Strain strain, int count) {
    tricks[declarer][strain] = count;
    return *this;
  }
};

TEST(ContractScore, MadeAndDefeatedContracts) {
  struct Case {
    int level;
    Strain strain;
    int tricks;
    bool vulnerable;
    int score;
  };
  // contractScore has no doubling argument: made contracts score undoubled, defeated ones as if
  // doubled. 3NT with 10 tricks vulnerable is 100 + 30 + 500 = 630; 1C with all 13 is 20 + 6 * 20
  // + 50 = 190; 4S with 8 tricks is two down, 300 not vulnerable and 500 vulnerable.
  const Case cases[] = {
      {1, NOTRUMP, 7, false, 90},    {2, HEARTS, 8, false, 110},   {3, NOTRUMP, 9, false, 400},
      {3, NOTRUMP, 10, true, 630},   {4, SPADES, 10, false, 420},  {4, SPADES, 11, true, 650},
      {5, DIAMONDS, 11, false, 400}, {1, CLUBS, 13, false, 190},   {6, SPADES, 12, true, 1430},
      {7, CLUBS, 13, false, 1440},   {7, NOTRUMP, 13, true, 2220}, {4, SPADES, 9, false, -100},
      {4, SPADES, 8, false, -300},   {4, SPADES, 7, false, -500},  {4, SPADES, 6, false, -800},
      {4, SPADES, 5, false, -1100},  {4, SPADES, 9, true, -200},   {4, SPADES, 8, true, -500},
      {4, SPADES, 7, true, -800},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contractScore(c.level, c.strain, c.tricks, c.vulnerable), c.score)
        << c.level << " " << c.strain << " taking " << c.tricks;
}

struct ParCase {
  const char* name;
  HandTable table;
  Seat dealer;
  Vulnerability vulnerability;
  int score;
  // Names the side that gains and drops the sign: -430 reads "EW 430".
  const char* optimumScore;
  // One seat letter when only that partner reaches the result, the side when both do; X marks a
  // doubled contract.
  const char* parContract;
};

TEST(Par, HandCheckedTables) {
  // Where nobody competes, the lowest level with the best score is named: 4S with an overtrick is
  // 420 + 30 = 450, as much as 5S. 3NT with an overtrick is 430 against 400 for 5D. When both
  // sides make 1NT, neither can outbid the other at that level, so the side that may bid first
  // gets the 90. Over 7NT there is no higher bid and so no sacrifice.
  const ParCase cases[] = {
      {"nobody makes anything", HandTable(), NORTH, Vulnerability::NONE, 0, "NS 0", "Pass"},
      {"game in spades by either", HandTable().side(NORTH_SOUTH, SPADES, 10), NORTH,
       Vulnerability::NONE, 420, "NS 420", "NS 4S"},
      {"only North makes it", HandTable().side(NORTH_SOUTH, SPADES, 10).seat(SOUTH, SPADES, 9),
       EAST, Vulnerability::NONE, 420, "NS 420", "N 4S"},
      {"overtrick kept at the lowest level", HandTable().side(NORTH_SOUTH, SPADES, 11), NORTH,
       Vulnerability::NONE, 450, "NS 450", "NS 4S"},
      {"two games of the same score",
       HandTable().side(NORTH_SOUTH, SPADES, 10).side(NORTH_SOUTH, HEARTS, 10), SOUTH,
       Vulnerability::BOTH, 620, "NS 620", "NS 4S; NS 4H"},
      {"notrump game outscores the minor",
       HandTable().side(WEST_EAST, NOTRUMP, 10).side(WEST_EAST, DIAMONDS, 11), WEST,
       Vulnerability::NONE, -430, "EW 430", "EW 3NT"},
      // 620 against a doubled 5H two down not vulnerable: 300 is cheaper.
      {"sacrifice when it costs less",
       HandTable().side(NORTH_SOUTH, SPADES, 10).side(WEST_EAST, HEARTS, 9), NORTH,
       Vulnerability::NORTH_SOUTH, 300, "NS 300", "EW 5HX"},
      // 420 against 500 vulnerable: the sacrifice would cost more.
      {"no sacrifice when vulnerable",
       HandTable().side(NORTH_SOUTH, SPADES, 10).side(WEST_EAST, HEARTS, 9), NORTH,
       Vulnerability::EAST_WEST, 420, "NS 420", "NS 4S"},
      // 4S+1 scores the same, but over 4S the sacrifice in 5H would pay; over 5S, 6HX three
      // down costs 500 > 450.
      {"sacrifice outbid by a making contract",
       HandTable().side(NORTH_SOUTH, SPADES, 11).side(WEST_EAST, HEARTS, 9), EAST,
       Vulnerability::NONE, 450, "NS 450", "NS 5S"},
      // 1S+2 would score the same, but over 1S and 2S North-South compete in diamonds.
      {"raised to where the competition stops",
       HandTable().side(WEST_EAST, SPADES, 9).side(NORTH_SOUTH, DIAMONDS, 8), NORTH,
       Vulnerability::NONE, -140, "EW 140", "EW 3S"},
      // 2S and 2H both make: 3HX one down (100) beats letting 2S (110) stand, 3SX fails.
      {"partscore battle", HandTable().side(NORTH_SOUTH, SPADES, 8).side(WEST_EAST, HEARTS, 8),
       NORTH, Vulnerability::NONE, 100, "NS 100", "EW 3HX"},
      {"1NT for both sides goes to the dealer's side",
       HandTable().side(NORTH_SOUTH, NOTRUMP, 7).side(WEST_EAST, NOTRUMP, 7), NORTH,
       Vulnerability::NONE, 90, "NS 90", "NS 1NT"},
      {"the same with East dealing",
       HandTable().side(NORTH_SOUTH, NOTRUMP, 7).side(WEST_EAST, NOTRUMP, 7), EAST,
       Vulnerability::NONE, -90, "EW 90", "EW 1NT"},
      {"the same with West dealing, vulnerable",
       HandTable().side(NORTH_SOUTH, NOTRUMP, 7).side(WEST_EAST, NOTRUMP, 7), WEST,
       Vulnerability::BOTH, -90, "EW 90", "EW 1NT"},
      {"grand slam vulnerable",
       HandTable().everyStrain(WEST_EAST, 0).side(NORTH_SOUTH, NOTRUMP, 13).seat(SOUTH, CLUBS, 13),
       WEST, Vulnerability::BOTH, 2220, "NS 2220", "NS 7NT"},
  };
  for (const ParCase& c : cases) {
    const ParResult par = computePar(c.table.tricks, c.dealer, c.vulnerability);
    EXPECT_EQ(par.score, c.score) << c.name;
    EXPECT_EQ(optimumScoreText(par), c.optimumScore) << c.name;
    EXPECT_EQ(parContractText(par), c.parContract) << c.name;
  }
}

TEST(Par, ContractsNameEachDeclarer) {
  // East's nine heart tricks put 5H two down for 300; West's eight would cost 500, so East alone
  // is named. Without the sacrifice 4S would score 620. The temporary table lives until the end of
  // this statement.
  const ParResult par = computePar(HandTable()
                                       .side(NORTH_SOUTH, SPADES, 10)
                                       .side(WEST_EAST, HEARTS, 9)
                                       .seat(WEST, HEARTS, 8)
                                       .tricks,
                                   SOUTH, Vulnerability::NORTH_SOUTH);
  ASSERT_EQ(par.contracts.size(), 1u);
  EXPECT_EQ(par.contracts[0].declarer, EAST);
  EXPECT_TRUE(par.contracts[0].doubled);
  // contractText gives the bid alone; the side in front comes from parContractText.
  EXPECT_EQ(contractText(par.contracts[0]), "5HX");
  EXPECT_EQ(par.score, 300);
}

TEST(Vulnerability, PbnForms) {
  struct Case {
    const char* text;
    Vulnerability vulnerability;
  };
  const Case cases[] = {{"None", Vulnerability::NONE},    {"Love", Vulnerability::NONE},
                        {"-", Vulnerability::NONE},       {"NS", Vulnerability::NORTH_SOUTH},
                        {"ew", Vulnerability::EAST_WEST}, {"All", Vulnerability::BOTH},
                        {"Both", Vulnerability::BOTH}};
  for (const Case& c : cases) {
    Vulnerability parsed = Vulnerability::NONE;
    EXPECT_TRUE(parseVulnerability(c.text, parsed)) << c.text;
    EXPECT_EQ(parsed, c.vulnerability) << c.text;
  }
  // Starting from BOTH shows that a rejected text leaves the output alone. The blank in "none " is
  // not trimmed, and NSEW is no form of All.
  Vulnerability untouched = Vulnerability::BOTH;
  for (const char* bad : {"", "N", "NSEW", "none "}) {
    EXPECT_FALSE(parseVulnerability(bad, untouched)) << bad;
    EXPECT_EQ(untouched, Vulnerability::BOTH);
  }
}

}  // namespace
}  // namespace tricklet
