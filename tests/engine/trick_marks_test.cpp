// The ranks a complete trick relies on when it is the last one its winner's side needs.
#include <gtest/gtest.h>

#include "engine/search_types.h"
#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

enum class Play { FOLLOW, TRUMP, DISCARD };

struct TrickCase {
  const char* name;
  int ledSuit;
  const char* lead;  // West leads
  struct {
    Play play;
    const char* card;
  } rest[3];  // North, East, South
  // The lowest rank that matters in suit 0 and in the led suit, or nullptr for none.
  const char* relevantTrumps;
  const char* relevantLed;
};

const TrickCase TRICK_CASES[] = {
    {"opponents discard: partner's card or the lead wins, whatever the ranks",
     2,
     "5",
     {{Play::DISCARD, "2"}, {Play::FOLLOW, "3"}, {Play::DISCARD, "2"}},
     nullptr,
     nullptr},
    {"an opponent follows: the winner must stay above it",
     2,
     "Q",
     {{Play::FOLLOW, "2"}, {Play::FOLLOW, "3"}, {Play::DISCARD, "2"}},
     nullptr,
     "Q"},
    {"the losing side leads the suit",
     2,
     "4",
     {{Play::FOLLOW, "K"}, {Play::FOLLOW, "3"}, {Play::FOLLOW, "2"}},
     nullptr,
     "K"},
    {"only the winner's side ruffs: no rank matters",
     2,
     "A",
     {{Play::TRUMP, "2"}, {Play::FOLLOW, "3"}, {Play::DISCARD, "2"}},
     nullptr,
     nullptr},
    {"an overruff by the losing side: the winning trump matters",
     2,
     "A",
     {{Play::TRUMP, "5"}, {Play::TRUMP, "9"}, {Play::FOLLOW, "2"}},
     "9",
     nullptr},
    {"partner overruffs partner: no rank matters",
     2,
     "A",
     {{Play::TRUMP, "5"}, {Play::DISCARD, "3"}, {Play::TRUMP, "9"}},
     nullptr,
     nullptr},
};

IrrelevantRanks expectedIrrelevant(const TrickCase& c) {
  IrrelevantRanks irrelevant = allIrrelevant();
  if (c.relevantTrumps) irrelevant[0] = ranksBelow(ranks(c.relevantTrumps));
  if (c.relevantLed) irrelevant[c.ledSuit] = ranksBelow(ranks(c.relevantLed));
  return irrelevant;
}

TEST(LastNeededTrick, MarksOnlyRanksTheLosingSideContested) {
  for (const TrickCase& c : TRICK_CASES) {
    SearchTrick trick = afterLead(WEST, c.ledSuit, ranks(c.lead));
    Seat seat = WEST;
    for (const auto& card : c.rest) {
      seat = nextSeat(seat);
      trick = card.play == Play::FOLLOW  ? afterFollowing(trick, seat, ranks(card.card))
              : card.play == Play::TRUMP ? afterTrump(trick, seat, ranks(card.card))
                                         : afterDiscard(trick);
    }
    IrrelevantRanks irrelevant = allIrrelevant();
    markLastNeededTrick(trick, irrelevant);
    EXPECT_EQ(irrelevant, expectedIrrelevant(c)) << c.name;
  }
}

TEST(LastNeededTrick, TrickNotFollowedFromItsLeadMarksItsWinner) {
  // A trick given by its fields alone, as a position's trick in progress is: who played the
  // suit is unknown, so the winner matters as for any complete trick.
  const SearchTrick given{4, 2, NORTH, ranks("Q"), 2, 0};
  IrrelevantRanks lastNeeded = allIrrelevant(), anyTrick = allIrrelevant();
  markLastNeededTrick(given, lastNeeded);
  markTrickWinner(given, anyTrick);
  EXPECT_EQ(lastNeeded, anyTrick);
  EXPECT_EQ(lastNeeded[2], ranksBelow(ranks("Q")));
}

}  // namespace
}  // namespace tricklet::testing
