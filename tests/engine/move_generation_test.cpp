#include "engine/move_generation.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

struct GroupCase {
  const char* name;
  const char* west;  // spades of each seat
  const char* north;
  const char* gone;   // spades already played
  const char* extra;  // the card winning the trick, or ""
  const char* tops;
  const char* bottoms;
};

const GroupCase GROUP_CASES[] = {
    {"the rest of the suit played", "AKQ", "", "JT98765432", "", "A", "Q"},
    {"queen held by another seat", "AKJ", "Q", "", "", "AJ", "KJ"},
    {"queen already played", "AKJ", "Q", "Q", "", "A", "J"},
    {"winning card separates", "AK32", "", "", "T", "A3", "K2"},
    {"played cards never separate", "A2", "KQ", "KQ", "", "A", "2"},
    {"alternating holders", "AQT8", "KJ97", "", "", "AQT8", "AQT8"},
};

TEST(FindGroups, SplitsTheSeatsCardsAtEveryOtherSeatsCard) {
  for (const GroupCase& c : GROUP_CASES) {
    SearchPosition position =
        positionFromHands((std::string(c.west) + "...").c_str(),
                          (std::string(c.north) + "...").c_str(), "...", "...", false);
    position.inPlay[0] &= ~ranks(c.gone);
    const SuitGroups groups = findGroups(position, 0, WEST, ranks(c.extra));
    EXPECT_EQ(groups.tops, ranks(c.tops)) << c.name;
    EXPECT_EQ(groups.bottoms, ranks(c.bottoms)) << c.name;
  }
}

// The groups by a walk down the ranks, for every way to split the ranks into the seat's
// cards, separators and gaps.
TEST(GroupsOf, AgreesWithAWalkDownTheRanksEverywhere) {
  int split[13] = {};  // per rank: 0 gap, 1 mine, 2 separator
  for (;;) {
    SuitMask mine = 0, separators = 0, tops = 0, bottoms = 0;
    for (int rank = 0; rank < 13; ++rank) {
      if (split[rank] == 1) mine |= SuitMask{1} << rank;
      if (split[rank] == 2) separators |= SuitMask{1} << rank;
    }
    // A card of mine is a top when no card of mine comes above it before a separator, a
    // bottom when none comes below it.
    for (int rank = 0, below = -1; rank < 13; ++rank) {
      if (split[rank] == 2) below = -1;
      if (split[rank] != 1) continue;
      if (below < 0) bottoms |= SuitMask{1} << rank;
      below = rank;
    }
    for (int rank = 12, above = -1; rank >= 0; --rank) {
      if (split[rank] == 2) above = -1;
      if (split[rank] != 1) continue;
      if (above < 0) tops |= SuitMask{1} << rank;
      above = rank;
    }
    const SuitGroups groups = groupsOf(mine, separators);
    ASSERT_EQ(groups.tops, tops) << mine << " " << separators;
    ASSERT_EQ(groups.bottoms, bottoms) << mine << " " << separators;
    // Four suits at once, every other one with the roles swapped: none may disturb another.
    const SuitMask mines[4] = {separators, mine, separators, mine};
    const SuitMask others[4] = {mine, separators, mine, separators};
    SuitGroups suits[4];
    groupsOfSuits(suitLanes(mines), suitLanes(others), suits);
    const SuitGroups swapped = groupsOf(separators, mine);
    for (int suit = 0; suit < 4; ++suit) {
      const SuitGroups& expected = suit % 2 ? SuitGroups{tops, bottoms} : swapped;
      ASSERT_EQ(suits[suit].tops, expected.tops) << suit << ": " << mine << " " << separators;
      ASSERT_EQ(suits[suit].bottoms, expected.bottoms) << suit << ": " << mine << " " << separators;
    }
    int rank = 0;
    while (rank < 13 && split[rank] == 2) split[rank++] = 0;
    if (rank == 13) break;
    ++split[rank];
  }
}

TEST(FindGroupsAllSuits, UsesTheExtraCardOnlyForSuitZero) {
  const SearchPosition position = positionFromHands("K2.K2..", "...", "...", "...", true);
  SuitGroups groups[4];
  findGroupsAllSuits(position, dealtLanes(position, WEST), ranks("9"), groups);
  EXPECT_EQ(groups[0].tops, ranks("K2"));
  EXPECT_EQ(groups[1].tops, ranks("K"));
  EXPECT_EQ(groups[2].tops, 0u);
}

SuitOrder leadOrder(const SearchPosition& position, Seat leader, int need = 1, int ownLastLead = -1,
                    int partnersLastLead = -1) {
  return rankLeadSuits(position, lengthSignature(position), leader, need, ownLastLead,
                       partnersLastLead);
}

TEST(RankLeadSuits, NotrumpScoresWhereTheCardsSit) {
  // West leads and needs 1 of 4 tricks. Spades 6: East's AQ over North's king (+14),
  // North's two cards (-8). Diamonds -8: partner void (-4), one card (-4). Clubs -18: North
  // void (-14), South's one card (-4). Hearts -28: South's AQ over West's king (-14), West's
  // king in front of South's ace (-6), two cards (-8). West's masters count for nothing.
  EXPECT_EQ(leadOrder(positionFromHands("2.K2.A.A", "K3.3.3.", "AQ.4..3", "4.AQ.4.4", false), WEST),
            (SuitOrder{0, 2, 3, 1}));
  // South's AQ over North's king costs nothing: hearts tie with diamonds at -8, the lower
  // suit first, after clubs' -4.
  EXPECT_EQ(
      leadOrder(positionFromHands("2.2.2.2", "K3.K3.3.3", "AQ.4.4.4", "4.AQ.65.5", false), WEST),
      (SuitOrder{0, 3, 1, 2}));
  // East's king over North's ace (+4) lifts hearts to diamonds' -4, ahead of them as the lower
  // suit.
  EXPECT_EQ(leadOrder(positionFromHands("K2.2.2.", "3.A3.3.", "4.K4.4.", "A5.5.5.", false), WEST),
            (SuitOrder{1, 2, 0, 3}));
  // North's four spades cost 16 while West needs 1 of 2 tricks, 8 when West needs both;
  // hearts, with North void, -18 and -16, but East's and West's cards under South's master
  // add 6 and 2 to them. Suits nobody holds -32.
  const SearchPosition lengths = positionFromHands("2.2..", "6543...", "7.3..", "8.4..", false);
  EXPECT_EQ(leadOrder(lengths, WEST, 1), (SuitOrder{1, 0, 2, 3}));
  EXPECT_EQ(leadOrder(lengths, WEST, 2), (SuitOrder{0, 1, 2, 3}));
}

TEST(RankLeadSuits, NotrumpTies) {
  // Every suit scores the same: the lower suit first, whatever West needs, but the suit West
  // has just won a trick with comes before the rest.
  const SearchPosition even = positionFromHands("2.6.2.2", "3.3.3.3", "4.4.4.4", "5.5.5.5", false);
  EXPECT_EQ(leadOrder(even, WEST, 1), (SuitOrder{0, 1, 2, 3}));
  EXPECT_EQ(leadOrder(even, WEST, 4), (SuitOrder{0, 1, 2, 3}));
  EXPECT_EQ(leadOrder(even, WEST, 1, 2), (SuitOrder{2, 0, 1, 3}));
  EXPECT_EQ(leadOrder(even, WEST, 1, 1), (SuitOrder{1, 0, 2, 3}));
}

struct NotrumpLeadCase {
  const char* name;
  const char* west;  // spades of each seat
  const char* north;
  const char* east;
  const char* lead;
};

const NotrumpLeadCase NOTRUMP_LEAD_CASES[] = {
    {"the master, partner's winner, the leader longer", "A32", "5", "K4", "3"},
    {"the master, partner's winner, as long", "A3", "5", "K4", "3"},
    {"the master, partner's winner, the leader shorter", "A3", "5", "K42", "A"},
    {"partner's master over the leader's winner", "K32", "5", "A4", "3"},
    {"the master alone", "A32", "K5", "4", "A"},
    {"a sequence under an opponent's card", "QJ2", "K5", "A4", "Q"},
    {"no master, no sequence", "K32", "A5", "4", "3"},
};

TEST(FirstNotrumpLead, MasterSequenceOrLowTowardsPartnersWinner) {
  for (const NotrumpLeadCase& c : NOTRUMP_LEAD_CASES) {
    const SearchPosition position = positionFromHands(
        (std::string(c.west) + "...").c_str(), (std::string(c.north) + "...").c_str(),
        (std::string(c.east) + "...").c_str(), "6...", false);
    const SuitMask tops = findGroups(position, 0, WEST, 0).tops;
    EXPECT_EQ(firstNotrumpLead(position, 0, WEST, tops), ranks(c.lead)) << c.name;
  }
}

struct SequenceCase {
  const char* name;
  const char* west;  // spades of each seat
  const char* north;
  const char* gone;  // spades already played
  bool sequence;
};

const SequenceCase SEQUENCE_CASES[] = {
    {"king and queen under the ace", "KQ2", "A", "", true},
    {"king and jack, the queen between", "KJ2", "AQ", "", false},
    {"king and jack, the queen played", "KJ2", "AQ", "Q", true},
    {"the next card a low one", "A2", "", "", true},
    {"a single card", "K", "A", "", false},
};

TEST(TopsSequence, TheNextCardInPlayBelowTheHighestIsTheSeats) {
  for (const SequenceCase& c : SEQUENCE_CASES) {
    SearchPosition position =
        positionFromHands((std::string(c.west) + "...").c_str(),
                          (std::string(c.north) + "...").c_str(), "...", "...", false);
    position.inPlay[0] &= ~ranks(c.gone);
    EXPECT_EQ(topsSequence(position, 0, cardsHeld(position, WEST, 0)), c.sequence) << c.name;
  }
}

TEST(RankLeadSuits, TrumpScores) {
  // The opponents hold no trumps: trumps score 0 and come last; partner's ruff counts for
  // clubs (51), hearts and diamonds score 50.
  EXPECT_EQ(leadOrder(positionFromHands("AK.32.32.", ".4.4.5", "Q.5.5.", ".6.6.4", true), WEST),
            (SuitOrder{3, 1, 2, 0}));
  // Partner has no trumps and the leader is as long as South: trumps score 100 when West
  // needs every trick left, else 40, after hearts and diamonds (West holds no clubs). When North is
  // longer, 40: after the plain suits, before clubs, which North ruffs (35).
  const SearchPosition asLong = positionFromHands("AK.2.2.", "Q.3.3.3", ".4.4.54", "JT.5.5.", true);
  EXPECT_EQ(leadOrder(asLong, WEST, 3)[0], 0);
  const SuitOrder defending = leadOrder(asLong, WEST, 1);
  EXPECT_TRUE(defending[0] == 1 && defending[1] == 2);
  EXPECT_EQ(leadOrder(positionFromHands("A.2.2.2", "43.3.3.", ".4.4.4", "5.5.5.5", true), WEST),
            (SuitOrder{1, 2, 0, 3}));
  // Both opponents void in diamonds with trumps: 54 - 15 for the ruff, marked down once, not
  // twice, - 8 for a suit only our side holds = 31, after trumps (49); clubs 56 and hearts
  // 55, where partner, void, must ruff the ace or throw a card on it: West's masters before
  // North ruffs them.
  EXPECT_EQ(leadOrder(positionFromHands("2.A.K.Q", "43.2..2", "5..3.3", "6.3..4", true), WEST),
            (SuitOrder{3, 1, 0, 2}));
  // Trumps, with partner's two: 48 - 1 for the longest opponent + 2, and 4 more while both
  // opponents hold some and our side the master trump, before the plain suits (50); after
  // them when one has none.
  EXPECT_EQ(leadOrder(positionFromHands("A.2.2.2", "3.3.3.3", "54.4.4.4", "6.5.5.5", true), WEST),
            (SuitOrder{0, 1, 2, 3}));
  EXPECT_EQ(leadOrder(positionFromHands("A.2.2.2", "3.3.3.3", "54.4.4.4", ".5.5.5", true), WEST),
            (SuitOrder{1, 2, 3, 0}));
  // With partner's one trump 51 over our master trump; 50 under South's, which ties the plain
  // suits and goes after them for our three trumps.
  EXPECT_EQ(
      leadOrder(positionFromHands("A2.32.32.32", "3.4.4.4", "5.5.5.5", "4.6.6.6", true), WEST),
      (SuitOrder{0, 1, 2, 3}));
  EXPECT_EQ(leadOrder(positionFromHands("42.2.2.2", "3.3.3.3", "5.4.4.4", "A.5.5.5", true), WEST),
            (SuitOrder{1, 2, 3, 0}));
}

TEST(RankLeadSuits, TrumpTiming) {
  // A master comes before the master of a suit an opponent can still follow twice, once that
  // opponent is down to his last card of it with trumps left.
  EXPECT_EQ(leadOrder(positionFromHands("2.A2.A2.3", "4.K3.K.4", "3.4.3.5", ".65.4.7", true), WEST),
            (SuitOrder{2, 1, 3, 0}));
  // Needing few tricks, with the master trump West draws trumps (53) before his hearts (54 + 2
  // for North's king - 3 = 53, a tie that goes to the lower suit); under North's master trump
  // (52) he cashes the hearts (56) first, and leads his diamond singleton (52, where our side
  // holds fewer cards) before trumps too.
  EXPECT_EQ(leadOrder(positionFromHands("A.A2.2", "3.K3.3", "54.4.4", "6.65.5", true), WEST),
            (SuitOrder{0, 1, 2, 3}));
  EXPECT_EQ(leadOrder(positionFromHands("3.A2.2", "A.K3.3", "54.4.4", "6.65.5", true), WEST),
            (SuitOrder{1, 2, 0, 3}));
  // The leader with trumps leads his singleton first, for a ruff next round, whatever his
  // side needs; partner's two clubs make our side as long in clubs as in the other suits.
  const SearchPosition singleton =
      positionFromHands("AK.32.54.2", "Q.A.A.A", "J.K.K.K3", "T.Q.Q.Q", true);
  EXPECT_EQ(leadOrder(singleton, WEST, 1), (SuitOrder{3, 1, 2, 0}));
  EXPECT_EQ(leadOrder(singleton, WEST, 5), (SuitOrder{3, 1, 2, 0}));
}

TEST(RankLeadSuits, TrumpTopCards) {
  // Diamonds first: East's AQ behind North's king. Hearts (48): West's king in front of
  // South's ace. Clubs (50) before them, trumps (47) last.
  EXPECT_EQ(
      leadOrder(positionFromHands("2.K2.2.2", "3.3.K3.AK", "4.4.AQ.3", ".AQ.4.4", true), WEST),
      (SuitOrder{2, 3, 1, 0}));
  // East's king behind North's ace puts hearts (53) before East's diamond ruff (51).
  EXPECT_EQ(leadOrder(positionFromHands("2.2.2.2", "3.A3.3.A3", "4.K4..4", ".5.4.5", true), WEST),
            (SuitOrder{1, 2, 3, 0}));
  // West's KQ under North's ace: clubs (52) before the plain suits.
  EXPECT_EQ(leadOrder(positionFromHands(".2.2.KQ", "3.3.3.A3", "4.4.4.4", ".5.5.5", true), WEST),
            (SuitOrder{3, 1, 2, 0}));
  // Every trump a singleton, South's the top one: trumps score 50 like the side suits, and
  // needing every trick West draws them first (51), before the longer hearts and diamonds.
  const SearchPosition singleTrumps =
      positionFromHands("2.32.32.", "4.4.4.32", "3.5.5.54", "5.76.6.6", true);
  EXPECT_EQ(leadOrder(singleTrumps, WEST, 5), (SuitOrder{0, 1, 2, 3}));
  // Masters in hearts (AKQ) and diamonds (A): North and South, with trumps and two hearts,
  // ruff the third heart, so hearts (55) go before diamonds (54), where our side holds fewer
  // cards.
  const SuitOrder threatened =
      leadOrder(positionFromHands("2.AKQ.A2.", "3.54.43.5", "4.6.5.432", "5.87.T96.", true), WEST);
  EXPECT_TRUE(threatened[0] == 1 && threatened[1] == 2);
}

TEST(RankLeadSuits, TrumpMastersBySecondBestAndLength) {
  // Nobody holds trumps, so they come last and clubs (50) after West's masters. Needing most
  // of the tricks, West's ace with partner's king (52 + 2) goes before his ace over North's
  // king (52), which would go first on the lower suit.
  EXPECT_EQ(leadOrder(positionFromHands(".A2.A2.2", ".K4.4.3", ".3.K.4", ".5.5.5", true), WEST, 5),
            (SuitOrder{2, 1, 3, 0}));
  // Needing few, West cashes his ace over North's king (54 + 2) after his AK, which outlast
  // both opponents' hearts (54 + 5).
  EXPECT_EQ(leadOrder(positionFromHands(".AK.A2.2", ".3.K3.3", ".5.5.4", ".4.4.5", true), WEST),
            (SuitOrder{1, 2, 3, 0}));
}

TEST(RankLeadSuits, TrumpTieBreaksAndTheSuitJustWon) {
  // Every side suit scores 50 and trumps 49; the suit West led to the trick he has just won
  // gains 2, the suit East led to it 1; in notrump nothing.
  const SearchPosition even =
      positionFromHands("A.32.32.32", "3.4.4.4", "654.5.5.5", ".6.6.6", true);
  EXPECT_EQ(leadOrder(even, WEST), (SuitOrder{1, 2, 3, 0}));
  EXPECT_EQ(leadOrder(even, WEST, 1, 3), (SuitOrder{3, 1, 2, 0}));
  EXPECT_EQ(leadOrder(even, WEST, 1, 0), (SuitOrder{0, 1, 2, 3}));
  EXPECT_EQ(leadOrder(even, WEST, 1, -1, 2), (SuitOrder{2, 1, 3, 0}));
  EXPECT_EQ(leadOrder(even, WEST, 1, -1, 0), (SuitOrder{1, 2, 3, 0}));
  EXPECT_EQ(leadOrder(even, WEST, 1, 3, 2), (SuitOrder{3, 2, 1, 0}));
  const SearchPosition notrump =
      positionFromHands("2.2.2.2", "K3.K3.3.3", "AQ.4.4.4", "4.AQ.65.5", false);
  EXPECT_EQ(leadOrder(notrump, WEST, 1, 1), leadOrder(notrump, WEST));
  EXPECT_EQ(leadOrder(notrump, WEST, 1, -1, 1), leadOrder(notrump, WEST));
  // Of the suits at 50, hearts, where our side holds three cards, come after the others.
  EXPECT_EQ(leadOrder(positionFromHands("A.32.2.2", "3.4.3.3", "4.5.4.4", ".6.5.5", true), WEST),
            (SuitOrder{2, 3, 1, 0}));
  // Every suit at 50, our side holding one trump, two diamonds, two clubs and three hearts:
  // fewest cards first, but longest first when West needs every trick (trumps then score 51,
  // North as long in them as East).
  const SearchPosition byLength =
      positionFromHands(".32.2.2", "3.4.3.3", "4.5.4.4", "5.6.5.5", true);
  EXPECT_EQ(leadOrder(byLength, WEST), (SuitOrder{0, 2, 3, 1}));
  EXPECT_EQ(leadOrder(byLength, WEST, 4), (SuitOrder{0, 1, 2, 3}));
}

}  // namespace
}  // namespace tricklet::testing
