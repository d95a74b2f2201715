/*
 * Checks the proofs that a side can take a given number of tricks without a full search. Each call
 * gets a position, a target and an array of ranks per suit; it returns 1 when the target is proven
 * and 0 when it is not. Tables of small deals fix the answer for the seat about to lead or play
 * second, and for the third hand; the trumps of the side not on lead have a test of their own.
 * Separate positions check which ranks a proof reports as irrelevant, and the table tests check
 * that a failed proof leaves that array alone. Suit 0 is the trump suit wherever trumps are on.
 */
#include "engine/quick_tricks.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

// The target counts tricks for the mover and his partner together, including the trick in progress
// when a card has been led. proven is the expected return value, so 0 says that no proof is found.
struct QuickCase {
  const char* name;
  const char* hands[4];  // West, North, East, South
  bool trumps;
  Seat mover;
  const char* leadCard;  // rank of the card led by the mover's right-hand opponent, or ""
  int ledSuit;
  int target;
  int proven;
};

// Several rows repeat the same hands with a higher target or with trumps switched, to fix where
// the proof stops. A led card appears in none of the hands. For example, where West leads the king
// of suit 0 and South holds A.3, South wins with the ace, his 3 of suit 1 crosses to North's ace,
// and that makes 2; the next row asks for 3 and expects 0.
const QuickCase QUICK_CASES[] = {
    {"three top cards in notrump",
     {"AKQ.2..", "2.3.4.", "3.4.5.", "4.5..2"},
     false,
     WEST,
     "",
     0,
     3,
     1},
    {"four needed from three", {"AKQ.2..", "2.3.4.", "3.4.5.", "4.5..2"}, false, WEST, "", 0, 4, 0},
    {"an opponent ruffs the top cards",
     {".AKQ..", ".2..", "..3.", "2..."},
     true,
     WEST,
     "",
     0,
     1,
     0},
    {"the same top cards in notrump", {".AKQ..", ".2..", "..3.", "2..."}, false, WEST, "", 0, 3, 1},
    {"cash, cross to partner, cash there",
     {"A.2..", "2.3.4.", "3.A.K.", "4.5.5."},
     false,
     WEST,
     "",
     0,
     3,
     1},
    {"second hand void in notrump",
     {".2.3.4", "2.3.4.", "3.4.5.", "A.5.6."},
     false,
     WEST,
     "K",
     0,
     1,
     0},
    {"second hand ruffs high over the third hand",
     {"3..2.", "K..4.5", "2..3.4", "4.5.6."},
     true,
     NORTH,
     "A",
     1,
     1,
     1},
    {"third hand overruffs", {"3..2.", "K..4.5", "A..3.4", "4.5.6."}, true, NORTH, "A", 1, 1, 0},
    {"fourth hand wins with a master, crosses back and cashes",
     {"..2.2", "2.A..", "3.2..", "A.3.."},
     false,
     NORTH,
     "K",
     0,
     2,
     1},
    {"one more than the fourth hand's line gives",
     {"..2.2", "2.A..", "3.2..", "A.3.."},
     false,
     NORTH,
     "K",
     0,
     3,
     0},
    {"fourth hand's master, third hand following",
     {"..2.", ".2.3.", ".3.4.", ".A.5."},
     true,
     NORTH,
     "K",
     1,
     1,
     1},
    {"a void second hand discards under the fourth hand's master",
     {"..2.2", ".A.3.", "3.2..", "A.3.."},
     false,
     NORTH,
     "K",
     0,
     1,
     1},
    {"a void second hand discards, the fourth hand wins and cashes",
     {"..2.2", ".2.3.", "3.3..", "A.K.."},
     false,
     NORTH,
     "K",
     0,
     2,
     1},
    {"a void fourth hand with trumps discards under the second hand's master",
     {"...2", ".A..A", ".3..3", "2..2."},
     true,
     NORTH,
     "K",
     1,
     2,
     1},
    {"a void second hand ruffs while its void partner discards",
     {"...2", "2...A", ".3..3", "3..2."},
     true,
     NORTH,
     "K",
     1,
     2,
     1},
    {"a void partner with trumps discards side cards under the cashed tops",
     {".2.AK.", "3..32.", "2.43..", ".K.54."},
     true,
     WEST,
     "",
     0,
     2,
     1},
    {"one more than the tops", {".2.AK.", "3..32.", "2.43..", ".K.54."}, true, WEST, "", 0, 3, 0},
    {"partner's top trumps without an entry",
     {"..32.2", "..A.AK", "AK..4.3", "..KQ.Q"},
     true,
     WEST,
     "",
     0,
     2,
     1},
    {"one more than partner's top trumps",
     {"..32.2", "..A.AK", "AK..4.3", "..KQ.Q"},
     true,
     WEST,
     "",
     0,
     3,
     0},
    {"the fourth hand ruffs low and cashes",
     {"..2.2", ".2.3.3", ".A.4.4", "2..A.5"},
     true,
     NORTH,
     "K",
     1,
     2,
     1},
    {"the third hand may overruff the fourth hand's ruff",
     {"..2.2", ".2.3.3", "3..4.4", "2..A.5"},
     true,
     NORTH,
     "K",
     1,
     1,
     0},
    {"a void second hand without trumps discards under the fourth hand's ruff",
     {"..2.2", "..3.43", ".A.4.5", "2..A.6"},
     true,
     NORTH,
     "K",
     1,
     2,
     1},
    {"the last trick from a suit the opponents are void in, under partner's master",
     {"..2.", "3...", "..A.", "...3"},
     false,
     WEST,
     "",
     0,
     1,
     1},
    {"an opponent void in that suit ruffs it",
     {"..2.", "3...", "..A.", "...3"},
     true,
     WEST,
     "",
     0,
     1,
     0},
    {"third hand ruffs the fourth hand's master",
     {"..2.", ".2.3.", "3..4.", ".A.5."},
     true,
     NORTH,
     "K",
     1,
     1,
     0},
};

TEST(QuickTricks, CountsSureTricks) {
  for (const QuickCase& c : QUICK_CASES) {
    SearchPosition position =
        positionFromHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3], c.trumps);
    const SuitMask lead = ranks(c.leadCard);
    // The preset is neither empty nor the full mask, so a failed call that clears or fills the
    // array is caught below.
    IrrelevantRanks out = {1, 1, 1, 1};
    EXPECT_EQ(quickTricks(position, c.mover, lead, c.ledSuit, c.target, out), c.proven) << c.name;
    if (!c.proven) {
      EXPECT_EQ(out, (IrrelevantRanks{1, 1, 1, 1})) << c.name << ": out touched";
    }
  }
}

TEST(QuickTricks, ProofKeepsOnlyTheCashedRanksRelevant) {
  // North's second card matters here: after the ace he still has one to follow with, so the king
  // must win by rank. In the next position the ace draws the only card of each other hand, and the
  // king and queen win whatever their rank.
  SearchPosition position = positionFromHands("AKQ.2..", "32.3.4.", "4.4.5.", "5.5..2", false);
  IrrelevantRanks out = allIrrelevant();
  ASSERT_EQ(quickTricks(position, WEST, 0, 0, 2, out), 1);
  EXPECT_EQ(out[0], ranksBelow(ranks("K")));  // the ace and king were cashed
  // Once nobody else holds the suit, the ranks of the rest do not matter.
  position = positionFromHands("AKQ.2..", "2.3.4.", "3.4.5.", "4.5..2", false);
  // The array still holds the previous result. Its first entry has to grow from the ranks below
  // the king to those below the ace, so a proof must set the entry, not narrow it.
  ASSERT_EQ(quickTricks(position, WEST, 0, 0, 3, out), 1);
  EXPECT_EQ(out[0], ranksBelow(ranks("A")));
  EXPECT_EQ(out[1], ALL_RANKS);
  // Partner's ace and king of trumps, reached by no entry, stay the highest trumps.
  position = positionFromHands("..32.2", "..A.AK", "AK..4.3", "..KQ.Q", true);
  ASSERT_EQ(quickTricks(position, WEST, 0, 0, 2, out), 1);
  // Nobody else holds a trump, so East's two win whenever they are played and need no lead from
  // his hand. The king is the lowest rank relied on.
  EXPECT_EQ(out, (IrrelevantRanks{ranksBelow(ranks("K")), ALL_RANKS, ALL_RANKS, ALL_RANKS}));
  // The last trick needed, in a suit the opponents can neither follow nor ruff: whoever of
  // us wins it, no rank matters.
  position = positionFromHands("..2.", "3...", "..A.", "...3", false);
  ASSERT_EQ(quickTricks(position, WEST, 0, 0, 1, out), 1);
  EXPECT_EQ(out, allIrrelevant());
}

// winningSeat and winningRank describe the trick after two cards: with West winning, East may
// leave the trick to his partner; with North winning, East has to beat the card or ruff.
struct ThirdHandCase {
  const char* name;
  const char* hands[4];  // West, North, East, South; West led, North played, East to play
  bool trumps;
  int ledSuit;
  Seat winningSeat;
  const char* winningRank;
  int target;
  int proven;
};

// The two cards already played are not in the hands, so West and North hold one card and East and
// South two. In the last row East, void in suit 1, ruffs North's ace with the 2, and South must
// follow with his 3 and has no trump.
const ThirdHandCase THIRD_HAND_CASES[] = {
    {"third hand wins from the top and cashes",
     {".3..", ".4..", "A.A..", "4.2.."},
     false,
     0,
     NORTH,
     "3",
     2,
     1},
    {"one more than that", {".3..", ".4..", "A.A..", "4.2.."}, false, 0, NORTH, "3", 3, 0},
    {"partner's card stands and partner cashes",
     {".A..", ".4..", "3.2..", "4.3.."},
     false,
     0,
     WEST,
     "K",
     2,
     1},
    {"the fourth hand beats partner's card",
     {".A..", ".4..", "3.2..", "A.3.."},
     false,
     0,
     WEST,
     "K",
     1,
     0},
    {"the fourth hand can ruff", {"..5.", "..4.", ".3.2.", "2..3."}, true, 1, WEST, "K", 1, 0},
    {"a low ruff that nobody overruffs",
     {"..2.", "..4.", "2..3.", ".3.5."},
     true,
     1,
     NORTH,
     "A",
     1,
     1},
};

TEST(ThirdHandQuickTricks, CountsSureTricksFromTheTrickInProgress) {
  for (const ThirdHandCase& c : THIRD_HAND_CASES) {
    SearchPosition position =
        positionFromHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3], c.trumps);
    const SearchTrick trick{2, c.ledSuit, c.winningSeat, ranks(c.winningRank), 1, 0};
    IrrelevantRanks out = {1, 1, 1, 1};
    EXPECT_EQ(thirdHandQuickTricks(position, EAST, trick, c.target, out), c.proven) << c.name;
    if (!c.proven) {
      EXPECT_EQ(out, (IrrelevantRanks{1, 1, 1, 1})) << c.name << ": out touched";
    }
  }
  // Partner's king must stay above the fourth hand's cards.
  SearchPosition position = positionFromHands(".A..", ".4..", "3.2..", "4.3..", false);
  IrrelevantRanks out = allIrrelevant();
  ASSERT_EQ(thirdHandQuickTricks(position, EAST, {2, 0, WEST, ranks("K"), 1, 0}, 1, out), 1);
  EXPECT_EQ(out, (IrrelevantRanks{ranksBelow(ranks("K")), ALL_RANKS, ALL_RANKS, ALL_RANKS}));
  // The last trick needed, which North discarded to and South cannot follow or ruff: ours,
  // whatever the ranks, even where East's card is below partner's.
  const SearchTrick discarded = afterDiscard(afterLead(WEST, 2, ranks("K")));
  position = positionFromHands(".4..", ".2..", "..5.4", ".3..2", true);
  ASSERT_EQ(thirdHandQuickTricks(position, EAST, discarded, 1, out), 1);
  EXPECT_EQ(out, allIrrelevant());
  // South holding a trump may ruff; North following suit contests the trick.
  position = positionFromHands(".4..", ".2..", "..5.4", "2.3..", true);
  // Starting from 1 instead of the full mask, the last check on suit 2 passes only if the
  // successful proof writes that entry.
  out = {1, 1, 1, 1};
  EXPECT_EQ(thirdHandQuickTricks(position, EAST, discarded, 1, out), 0);
  position = positionFromHands(".4..", ".2..", "..5.4", ".3..2", true);
  const SearchTrick followed = afterFollowing(afterLead(WEST, 2, ranks("K")), NORTH, ranks("3"));
  ASSERT_EQ(thirdHandQuickTricks(position, EAST, followed, 1, out), 1);
  // The discard left every rank irrelevant; now the king must stay above North's 3, so only the
  // ranks under it are free.
  EXPECT_EQ(out[2], ranksBelow(ranks("K")));
}

TEST(DefenderTrumpTricks, CountsTopTrumpsOfTheSideNotOnLead) {
  // Ace and king of trumps with the two opponents of the leader (West), in different hands.
  SearchPosition position = positionFromHands("4.A..", "A2.2..", "5.3..", "K3.4..", true);
  IrrelevantRanks out = allIrrelevant();
  // The 2 and the 3 beside the honours let ace and king fall on different tricks, which makes two.
  EXPECT_EQ(defenderTrumpTricks(position, WEST, 2, out), 1);
  EXPECT_EQ(out[0], ranksBelow(ranks("K")));
  EXPECT_EQ(defenderTrumpTricks(position, WEST, 3, out), 0);
  // The ace with the leader's partner: nothing.
  position = positionFromHands("2.A..", "K3.2..", "A.3..", "Q4.4..", true);
  // The count starts at the highest trump. With East holding the ace, North's king and South's
  // queen add nothing, so even a target of 1 is not proven.
  EXPECT_EQ(defenderTrumpTricks(position, WEST, 1, out), 0);
}

}  // namespace
}  // namespace tricklet::testing
