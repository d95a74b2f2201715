/*
 * Checks four proofs that settle a target from the cards still held: laterTricks,
 * lastCardTakesTarget, masterTrumpTakesTarget and trumpLengthTricks. On success each writes to
 * out, per internal suit, the ranks its proof does not depend on; otherwise out has to stay as it
 * was. The result is 1 or 0 where a single target is passed, and a side or -1 where both sides'
 * targets are.
 */
#include "engine/later_tricks.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

struct LaterCase {
  const char* name;
  const char* hands[4];  // West, North, East, South; West leads
  bool trumps;
  int target;  // for North-South
  int proven;
};

// In the first hands West can lead a spade or a heart, and North has both aces. Cashing the other
// ace and leading a diamond to South's four makes three tricks. In the third case North wins the
// spade but is left with the two of diamonds, below East's three. In the last two, North's four
// trumps face one each with West and East, a surplus of 4 - 2 = 2: a target of 2 holds, 3 does
// not.
const LaterCase LATER_CASES[] = {
    {"every suit West can lead has an opponent's master",
     {"K2.Q..", "A.A.3.", "3..2.2", "4..4.3"},
     false,
     1,
     1},
    {"the master's holder cashes on, crossing to partner",
     {"K2.Q..", "A.A.3.", "3..2.2", "4..4.3"},
     false,
     3,
     1},
    {"after a spade lead North has no second trick",
     {"K.Q..", "A..2.", "2..3.", ".A..2"},
     false,
     2,
     0},
    {"the heart's or the diamond's master, then the top trump",
     {".K.Q.", "A.A..", "..2.2", "2..A."},
     true,
     2,
     1},
    {"partner's master in a suit West can lead",
     {"K2.Q..", "3.A.3.", "A..2.2", "4..4.3"},
     false,
     1,
     0},
    {"partner has to follow under the opponents' masters",
     {".KQ.2.", ".A.A.2", "A.2.3.", "2.3.4."},
     true,
     1,
     1},
    {"partner ruffs the opponents' master", {".KQ.2.", ".A.A.2", "A.2..3", "2.3.4."}, true, 1, 0},
    {"West leads a trump", {"3.KQ..", ".A.A.2", "A.2.3.", "2.3.4."}, true, 1, 0},
    {"East's trumps outnumber all of ours", {"A.2..", "5432...", "K.3..", "..2.3"}, true, 2, 1},
    {"one more than the surplus", {"A.2..", "5432...", "K.3..", "..2.3"}, true, 3, 0},
};

TEST(LaterTricks, FailsTheLeadersTargetWithTheOpponentsSureTricks) {
  for (const LaterCase& c : LATER_CASES) {
    SearchPosition position =
        positionFromHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3], c.trumps);
    // Ones serve as a mark, so that a write without a proof would show.
    IrrelevantRanks out = {1, 1, 1, 1};
    EXPECT_EQ(laterTricks(position, lengthSignature(position), WEST, c.target, out), c.proven)
        << c.name;
    if (!c.proven) {
      EXPECT_EQ(out, (IrrelevantRanks{1, 1, 1, 1})) << c.name << ": out touched";
    }
  }
  // Each opponents' master must stay above our cards of its suit; nothing else matters.
  SearchPosition position = positionFromHands("K2.Q..", "A.A.3.", "3..2.2", "4..4.3", false);
  IrrelevantRanks out = allIrrelevant();
  ASSERT_EQ(laterTricks(position, lengthSignature(position), WEST, 1, out), 1);
  EXPECT_EQ(
      out, (IrrelevantRanks{ranksBelow(ranks("A")), ranksBelow(ranks("A")), ALL_RANKS, ALL_RANKS}));
}

struct LastCardCase {
  const char* name;
  const char* south;  // the fourth hand; the others hold nothing more of interest
  // The first four entries are the number of cards played, the suit led, the seat winning so far
  // and its rank bit.
  SearchTrick trick;  // West led
  bool trumps;
  Targets targets;  // West-East, North-South
  int proven;
  // Compared with out after a proof, so these are the ranks that do not matter, suit by suit.
  IrrelevantRanks relevant;
};

constexpr SuitMask H_ACE = TOP_RANK_BIT;
constexpr SuitMask H_KING = TOP_RANK_BIT >> 1;
// Bit 0 is the two, so the five is bit 3 and the seven bit 5.
constexpr SuitMask FIVE = 1 << 3;
constexpr SuitMask SEVEN = 1 << 5;

// The side that wins the trick must need just one more. With targets {2, 1} South's ace over
// East's king settles it for North-South, while East's ace proves nothing, as West-East still
// needs two. South's three of trumps cannot beat East's five, the seven can. Putting the queen on
// partner's jack leaves only the ranks from the queen up relevant, not those from the jack up.
const LastCardCase LAST_CARD_CASES[] = {
    {"partner's king stays on top",
     ".Q2..",
     {3, 1, NORTH, H_KING, 2, 0},
     false,
     {2, 1},
     NORTH_SOUTH,
     {ALL_RANKS, ranksBelow(H_KING), ALL_RANKS, ALL_RANKS}},
    {"the ace beats East's king",
     ".A2..",
     {3, 1, EAST, H_KING, 2, 0},
     false,
     {2, 1},
     NORTH_SOUTH,
     {ALL_RANKS, ranksBelow(H_ACE), ALL_RANKS, ALL_RANKS}},
    {"East's ace whatever South plays",
     ".Q2..",
     {3, 1, EAST, H_ACE, 2, 0},
     false,
     {1, 2},
     WEST_EAST,
     {ALL_RANKS, ranksBelow(H_ACE), ALL_RANKS, ALL_RANKS}},
    {"the trick alone is not the target",
     ".Q2..",
     {3, 1, EAST, H_ACE, 2, 0},
     false,
     {2, 1},
     -1,
     {}},
    {"South cannot overruff",
     "3...2",
     {3, 1, EAST, FIVE, 1, 1},
     true,
     {1, 2},
     WEST_EAST,
     {ranksBelow(FIVE), ALL_RANKS, ALL_RANKS, ALL_RANKS}},
    {"South overruffs",
     "7...2",
     {3, 1, EAST, FIVE, 1, 1},
     true,
     {2, 1},
     NORTH_SOUTH,
     {ranksBelow(SEVEN), ALL_RANKS, ALL_RANKS, ALL_RANKS}},
    // The last trick needed: the highest card that wins it leaves the most ranks irrelevant.
    {"South's queen over partner's jack",
     ".Q2..",
     {3, 1, NORTH, ranks("J"), 2, 0},
     false,
     {2, 1},
     NORTH_SOUTH,
     {ALL_RANKS, ranksBelow(ranks("Q")), ALL_RANKS, ALL_RANKS}},
    {"South overruffs with the nine, not the seven",
     "97...2",
     {3, 1, EAST, FIVE, 1, 1},
     true,
     {2, 1},
     NORTH_SOUTH,
     {ranksBelow(ranks("9")), ALL_RANKS, ALL_RANKS, ALL_RANKS}},
};

TEST(LastCardTakesTarget, SettlesTheTrickThatIsTheTarget) {
  for (const LastCardCase& c : LAST_CARD_CASES) {
    // Only South still has a card to play; the trick so far is known through c.trick alone.
    SearchPosition position = positionFromHands("...", "...", "...", c.south, c.trumps);
    IrrelevantRanks out = {1, 1, 1, 1};
    EXPECT_EQ(lastCardTakesTarget(position, SOUTH, c.trick, c.targets, out), c.proven) << c.name;
    EXPECT_EQ(out, (c.proven < 0 ? IrrelevantRanks{1, 1, 1, 1} : c.relevant)) << c.name;
  }
}

struct MasterTrumpCase {
  const char* name;
  const char* hands[4];  // West, North, East, South; West led, North to play
  SearchTrick trick;
  Targets targets;  // West-East, North-South
  int proven;
  const char* lowestRelied;  // the lowest trump the proof relies on
};

// The card led is no longer in any hand, so with West's ace of trumps on the table North's king is
// the highest left. Holding K2, North can play the two and win with the king later; a lone king
// has to fall under the ace. The one sure trick settles a target of 1, not 2, and East's ace of
// trumps does nothing for North-South.
const MasterTrumpCase MASTER_TRUMP_CASES[] = {
    {"South's ace takes the last trick needed",
     {"..2.", ".3.3.", ".4.5.", "A..4."},
     {1, 1, WEST, H_KING, 0, 0},
     {2, 1},
     NORTH_SOUTH,
     "A"},
    {"one trump for two tricks",
     {"..2.", ".3.3.", ".4.5.", "A..4."},
     {1, 1, WEST, H_KING, 0, 0},
     {1, 2},
     -1,
     ""},
    {"East's trump is the highest",
     {"..2.", ".3.3.", "A.5..", "K..4."},
     {1, 1, WEST, H_KING, 0, 0},
     {2, 1},
     -1,
     ""},
    {"North has to play its king under the ace led",
     {"..2.", "K.3..", ".4.5.", "..4.3"},
     {1, 0, WEST, TOP_RANK_BIT, 1, 0},
     {2, 1},
     -1,
     ""},
    {"North keeps its king for later",
     {"..2.", "K2...", ".4.5.", "..4.3"},
     {1, 0, WEST, TOP_RANK_BIT, 1, 0},
     {2, 1},
     NORTH_SOUTH,
     "K"},
};

TEST(MasterTrumpTakesTarget, TakesTheLastTrickNeeded) {
  for (const MasterTrumpCase& c : MASTER_TRUMP_CASES) {
    SearchPosition position =
        positionFromHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3], true);
    IrrelevantRanks out = {1, 1, 1, 1};
    EXPECT_EQ(masterTrumpTakesTarget(position, NORTH, c.trick, c.targets, out), c.proven) << c.name;
    // lowestRelied is read only when the case proves something.
    const IrrelevantRanks expected =
        c.proven < 0
            ? IrrelevantRanks{1, 1, 1, 1}
            : IrrelevantRanks{ranksBelow(ranks(c.lowestRelied)), ALL_RANKS, ALL_RANKS, ALL_RANKS};
    EXPECT_EQ(out, expected) << c.name;
  }
}

TEST(TrumpLengthTricks, CountsTheSurplusOfTheLongerTrumpHolding) {
  // East's four trumps against three: one trick, whatever the ranks.
  SearchPosition position = positionFromHands("...", "AK...", "5432...", "Q...", true);
  IrrelevantRanks out = {1, 1, 1, 1};
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 1, out), 1);
  // The surplus is 4 - (2 + 1) = 1. Starting from ones and ending with all ranks irrelevant, out
  // is replaced by a proof, not narrowed.
  EXPECT_EQ(out, allIrrelevant());
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 2, out), 0);
  // Only the king beats East's lowest trump: three tricks, with every trump from the eight up
  // relevant.
  position = positionFromHands("...", "K2...", "AQ98...", "43...", true);
  out = {1, 1, 1, 1};
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), NORTH, 1, out), 0);
  EXPECT_EQ(out, (IrrelevantRanks{1, 1, 1, 1}));
  // Counting alone gives nothing here, as North and South also hold four trumps together; the
  // ranks do, with 4 - 1 = 3.
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 3, out), 1);
  EXPECT_EQ(out, (IrrelevantRanks{ranksBelow(ranks("8")), ALL_RANKS, ALL_RANKS, ALL_RANKS}));
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 4, out), 0);
  // The king, queen and jack beat only two of East's three trumps: the ace's trick stays,
  // and only the ace matters.
  position = positionFromHands("...", "KQ...", "A32...", "J4...", true);
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 1, out), 1);
  // out still held the masks of the last proof, which kept fewer trumps irrelevant than this one.
  EXPECT_EQ(out, (IrrelevantRanks{ranksBelow(ranks("A")), ALL_RANKS, ALL_RANKS, ALL_RANKS}));
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 2, out), 0);
  // Partner's shorter but higher trumps count when the longer ones are all beaten.
  position = positionFromHands("AKQ...", "JT9...", "5432...", "876...", true);
  // East's four low trumps face six higher ones, but no trump beats West's ace, king and queen.
  // That makes three tricks, with the queen the lowest trump relied on.
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 3, out), 1);
  EXPECT_EQ(out, (IrrelevantRanks{ranksBelow(ranks("Q")), ALL_RANKS, ALL_RANKS, ALL_RANKS}));
  EXPECT_EQ(trumpLengthTricks(position, lengthSignature(position), EAST, 4, out), 0);
}

}  // namespace
}  // namespace tricklet::testing
