/*
 * Checks the conversion between four typed hands and the table of card owners. parseHands reads
 * the texts in the order West, North, East, South, with dots between spades, hearts, diamonds and
 * clubs, and stops at the first fault; messageId is 0 when it succeeds. formatHands goes the other
 * way, from a HandLayout that buildHandLayout has to fill first.
 */
#include "deal/hand_text.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"

namespace tricklet {
namespace {

using Texts = std::array<std::u16string, 4>;

const std::u16string FULL_SUIT = u"AKQJT98765432";

struct FaultCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  Texts texts;
  int messageId;
  Seat faultSeat;  // the hand the dialog points the user to
};

class ParseHandsFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ParseHandsFault, ReportsTheFirstFault) {
  const HandsParse parse = parseHands(GetParam().texts);
  EXPECT_EQ(parse.messageId, GetParam().messageId);
  EXPECT_EQ(parse.faultSeat, GetParam().faultSeat);
  EXPECT_EQ(parse.handSize, 0);
  EXPECT_EQ(parse.owners, noOwners()) << "nothing of a failed parse survives";
}

// Four full spade suits fault at North, whose ace is West's already. In DifferentSizes West and
// North have 13 cards each, so East's two are the first to disagree. In
// SizeFaultBeforeLaterCharacter North's one card against West's two is reported before East's X is
// read.
INSTANTIATE_TEST_SUITE_P(
    Faults, ParseHandsFault,
    ::testing::Values(
        FaultCase{"SameTextEverywhere",
                  {FULL_SUIT, FULL_SUIT, FULL_SUIT, FULL_SUIT},
                  IDS_CARD_USED_TWICE,
                  NORTH},
        FaultCase{"TenWrittenAsDigits", {u"A10", u"", u"", u""}, IDS_INVALID_CHARACTER, WEST},
        FaultCase{"BlankBetweenCards", {u"2", u"3", u"A K", u""}, IDS_INVALID_CHARACTER, EAST},
        FaultCase{"NonAscii", {u"A\u00c4", u"", u"", u""}, IDS_INVALID_CHARACTER, WEST},
        // The fourth "." fails although no fifth suit follows it.
        FaultCase{"FourthDot", {u"2", u"3", u"4", u"A.K.Q.J."}, IDS_TOO_MANY_SUITS, SOUTH},
        // A fourteenth card that is also a duplicate reports the duplicate.
        FaultCase{
            "FourteenthIsDuplicate", {FULL_SUIT + u"A", u"", u"", u""}, IDS_CARD_USED_TWICE, WEST},
        FaultCase{"FourteenthCard", {FULL_SUIT + u".2", u"", u"", u""}, IDS_TOO_MANY_CARDS, WEST},
        // West and North blank: reported when North's text ends, before East is read.
        FaultCase{"TwoBlank", {u"", u"...", u"X", u"X"}, IDS_MORE_THAN_ONE_EMPTY, NORTH},
        FaultCase{"DifferentSizes",
                  {FULL_SUIT, u".AKQJT98765432", u"..AK", u""},
                  IDS_DIFFERENT_CARD_COUNTS,
                  EAST},
        FaultCase{"SizeFaultBeforeLaterCharacter",
                  {u"AK", u".A", u"X", u""},
                  IDS_DIFFERENT_CARD_COUNTS,
                  NORTH},
        // Found after the last text; the blank hand is the one to fill in.
        FaultCase{"BlankInPartialDeal",
                  {u"AKQJT", u"", u"..AKQJT", u"...AKQJT"},
                  IDS_BLANK_IN_PARTIAL_DEAL,
                  NORTH}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(ParseHands, ReadsSuitsInOrderInEitherCase) {
  // Each hand adds up to 13: West 4 + 9, North 4 + 9, East 9 + 4, South 13 clubs. East's two dots
  // in a row are a void in hearts.
  Texts texts{u"aKqJ.T98765432", u".AKQJ.AKQJT9876", u"T98765432..5432", u"...AKQJT98765432"};
  const HandsParse full = parseHands(texts);
  ASSERT_EQ(full.messageId, 0);
  EXPECT_EQ(full.faultSeat, NO_SEAT);
  EXPECT_EQ(full.handSize, 13);
  for (Rank rank : {ACE, 11, 10, 9}) EXPECT_EQ(full.owners[cardOf(SPADES, rank)], WEST);
  EXPECT_EQ(full.owners[cardOf(HEARTS, TEN)], WEST);
  EXPECT_EQ(full.owners[cardOf(HEARTS, ACE)], NORTH);
  EXPECT_EQ(full.owners[cardOf(CLUBS, 0)], SOUTH);
}

TEST(ParseHands, BlankHandReceivesTheCardsNobodyNamed) {
  // Three dots without cards count as blank, like an empty text. The other hands name 39 cards, so
  // the remaining 13, all clubs, go to West.
  const HandsParse parse =
      parseHands({u"...", u"AKQJT98765432", u".AKQJT98765432", u"..AKQJT98765432"});
  ASSERT_EQ(parse.messageId, 0);
  EXPECT_EQ(parse.handSize, 13);
  for (Rank rank = 0; rank < 13; ++rank) EXPECT_EQ(parse.owners[cardOf(CLUBS, rank)], WEST);
}

TEST(ParseHands, FourSmallHandsMakeAPartialDeal) {
  const HandsParse parse = parseHands({u"AKQ", u".AKQ", u"..AKQ", u"...AKQ"});
  ASSERT_EQ(parse.messageId, 0);
  EXPECT_EQ(parse.handSize, 3);
  int unowned = 0;
  // Four hands of 3 leave 52 - 12 = 40 cards; with no blank hand, nobody receives them.
  for (int owner : parse.owners) unowned += owner == NO_SEAT;
  EXPECT_EQ(unowned, 40);
}

TEST(FormatHands, WritesLowerCaseWithThreeDotsAndEmptyVoids) {
  CardOwners owners = noOwners();
  // Ranks count from 0 for the two, so 11 and 10 are king and queen, 7 and 6 nine and eight. The
  // void in diamonds leaves two dots side by side.
  for (CardIndex card :
       {cardOf(SPADES, ACE), cardOf(SPADES, 11), cardOf(SPADES, 10), cardOf(HEARTS, TEN),
        cardOf(HEARTS, 7), cardOf(HEARTS, 6), cardOf(CLUBS, 9), cardOf(CLUBS, 0)})
    owners[card] = NORTH;
  HandLayout layout;
  buildHandLayout(owners, layout);
  const Texts texts = formatHands(layout);
  EXPECT_EQ(texts[NORTH], u"akq.t98..j2");
  EXPECT_EQ(texts[WEST], u"...");
}

TEST(FormatHands, RoundTripsFullAndPartialDeals) {
  // South's blank hand comes back as thirteen named clubs and letters come back in lower case, so
  // owners and sizes are compared, not texts.
  for (const Texts& typed : {Texts{u"AKQJT98765432", u".AKQJT98765432", u"..AKQJT98765432", u""},
                             Texts{u"A2.K3", u"Q4.J5", u"T6.97", u"8.4.2.3"}}) {
    const HandsParse first = parseHands(typed);
    ASSERT_EQ(first.messageId, 0);
    HandLayout layout;
    buildHandLayout(first.owners, layout);
    const HandsParse again = parseHands(formatHands(layout));
    ASSERT_EQ(again.messageId, 0);
    EXPECT_EQ(again.owners, first.owners);
    EXPECT_EQ(again.handSize, first.handSize);
  }
}

}  // namespace
}  // namespace tricklet
