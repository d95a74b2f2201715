/*
 * Feeds PBN deal, card, seat and contract text to its parsers, and recorded tricks to the routine
 * that puts them in order of play. A parsed deal is a table of owners indexed by cardOf(suit,
 * rank), where ranks run from 0 for the two up to ACE, 12. Refused deals come from a table of
 * cases that pairs each text with the rule it breaks and the seat blamed. The play tests build
 * their cards with parsePbnCard, so a break there shows up in them as well.
 */
#include "pbn/game_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace tricklet {
namespace {

// Counts the cards each seat holds.
std::array<int, 4> handSizes(const CardOwners& owners) {
  std::array<int, 4> sizes{};
  // Seats serve as indexes into the four counts, so a card without an owner has to be skipped
  // first.
  for (int owner : owners)
    if (owner != NO_SEAT) ++sizes[owner];
  return sizes;
}

// The suits in a hand are spades, hearts, diamonds and clubs. The same four groups shift by one
// suit from hand to hand, so every card occurs once and each hand has 4 + 3 + 3 + 3 = 13 cards.
const char* const FULL_DEAL =
    "N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765";

TEST(ParsePbnDeal, GivesTheFirstHandToTheNamedSeatAndTheOthersClockwise) {
  CardOwners owners;
  // The return value is the number of cards in a hand; a refused deal returns 0.
  ASSERT_EQ(parsePbnDeal(FULL_DEAL, owners), 13);
  EXPECT_EQ(owners[cardOf(SPADES, ACE)], NORTH);
  EXPECT_EQ(owners[cardOf(HEARTS, TEN)], NORTH);
  EXPECT_EQ(owners[cardOf(CLUBS, ACE)], EAST);
  EXPECT_EQ(owners[cardOf(DIAMONDS, ACE)], SOUTH);
  EXPECT_EQ(owners[cardOf(HEARTS, ACE)], WEST);
  EXPECT_EQ(owners[cardOf(SPADES, 0)], WEST);
  EXPECT_EQ(handSizes(owners), (std::array<int, 4>{13, 13, 13, 13}));
}

TEST(ParsePbnDeal, AcceptsLowerCaseAndVoidsAfterTheLastDot) {
  CardOwners owners;
  // West: spades only; North: hearts only; the hands stop before their voids.
  ASSERT_EQ(parsePbnDeal("w:akqjt98765432 .akqjt98765432 ..AKQJT98765432 ...AKQJT98765432", owners),
            13);
  for (Rank rank = 0; rank <= ACE; ++rank) {
    EXPECT_EQ(owners[cardOf(SPADES, rank)], WEST);
    EXPECT_EQ(owners[cardOf(HEARTS, rank)], NORTH);
    EXPECT_EQ(owners[cardOf(DIAMONDS, rank)], EAST);
    EXPECT_EQ(owners[cardOf(CLUBS, rank)], SOUTH);
  }
}

// One unknown hand can be worked out when the other three are full: the 52 - 39 = 13 cards left
// over are its cards.
TEST(ParsePbnDeal, MissingHandOfAFullDealGetsTheRemainingCards) {
  CardOwners owners;
  // The last hand, West's, is missing.
  ASSERT_EQ(parsePbnDeal("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 -", owners), 13);
  EXPECT_EQ(owners[cardOf(HEARTS, ACE)], WEST);
  EXPECT_EQ(handSizes(owners), (std::array<int, 4>{13, 13, 13, 13}));
  // A missing hand first, then the others clockwise from it.
  ASSERT_EQ(parsePbnDeal("E:- 765.432.AKQJ.T98 432.AKQJ.T98.765 AKQJ.T98.765.432", owners), 13);
  EXPECT_EQ(owners[cardOf(CLUBS, ACE)], EAST);
  EXPECT_EQ(owners[cardOf(SPADES, ACE)], NORTH);
}

// Equal hands below thirteen cards are accepted. West's T9..8.7 is two spades, a heart void, a
// diamond and a club, four cards like the others. A card nobody holds, such as the spade seven
// with rank 5, stays at NO_SEAT.
TEST(ParsePbnDeal, ReadsAPartialDeal) {
  CardOwners owners;
  ASSERT_EQ(parsePbnDeal("S:AK.Q.J. T9..8.7 .AK.Q.J 2.3.4.5", owners), 4);
  EXPECT_EQ(owners[cardOf(SPADES, ACE)], SOUTH);
  EXPECT_EQ(owners[cardOf(HEARTS, ACE)], NORTH);
  EXPECT_EQ(owners[cardOf(CLUBS, 3)], EAST);
  EXPECT_EQ(handSizes(owners), (std::array<int, 4>{4, 4, 4, 4}));
  EXPECT_EQ(owners[cardOf(SPADES, 5)], NO_SEAT);
}

struct InvalidDeal {
  const char* name;
  std::string text;
  DealFaultKind kind;
  Seat seat;  // whose hand broke the rule
};

class ParsePbnDealFault : public ::testing::TestWithParam<InvalidDeal> {};

// A fault may come up after some hands were read: in CardTwice North's hand is fine and East's
// first card breaks the rule. The owners must still come back empty, not half filled.
TEST_P(ParsePbnDealFault, IsRejectedWithNothingOwnedAndTheRuleItBroke) {
  CardOwners owners;
  DealFault fault;
  EXPECT_EQ(parsePbnDeal(GetParam().text.c_str(), owners, fault), 0);
  EXPECT_EQ(owners, noOwners());
  EXPECT_EQ(fault.kind, GetParam().kind);
  EXPECT_EQ(fault.seat, GetParam().seat);
}

TEST(ParsePbnDeal, NamesTheCardGivenTwiceAndTheHandSizes) {
  CardOwners owners;
  DealFault fault;
  parsePbnDeal("N:AKQJ.T98.765.432 A98.765.432.AKQJ - -", owners, fault);
  EXPECT_EQ(fault.card, cardOf(SPADES, ACE));
  EXPECT_EQ(fault.otherSeat, NORTH);
  // West's two cards set the hand size and North's single queen is the first hand to differ, hence
  // 1 card against a size of 2.
  parsePbnDeal("W:AK Q J T", owners, fault);
  EXPECT_EQ(fault.cards, 1);
  EXPECT_EQ(fault.handSize, 2);
  parsePbnDeal("N:AKx", owners, fault);
  EXPECT_EQ(fault.character, 'x');
}

// The hands of FULL_DEAL in order, so that a case can damage one part of a good deal and keep the
// rest correct.
const std::string N1 = "AKQJ.T98.765.432", N2 = "T98.765.432.AKQJ", N3 = "765.432.AKQJ.T98",
                  N4 = "432.AKQJ.T98.765";

// The seat blamed is the one whose turn it is when the rule breaks: a doubled space leaves East's
// hand empty, and text after the fourth hand falls to North again because the turn has gone round.
// NoColon still names North, as its letter was readable. In FourteenCards North has 5 + 3 + 3 + 3
// cards and East 12, so the deal adds up to 52 distinct cards and the hand limit alone is broken.
// A missing hand in a partial deal is refused because nothing tells which cards it holds.
INSTANTIATE_TEST_SUITE_P(
    Faults, ParsePbnDealFault,
    ::testing::Values(
        InvalidDeal{"Empty", "", DealFaultKind::NO_FIRST_SEAT, NO_SEAT},
        InvalidDeal{"NoColon", "N " + N1 + " " + N2 + " " + N3 + " " + N4,
                    DealFaultKind::NO_FIRST_SEAT, NORTH},
        InvalidDeal{"BadSeat", "X:" + N1 + " " + N2 + " " + N3 + " " + N4,
                    DealFaultKind::NO_FIRST_SEAT, NO_SEAT},
        InvalidDeal{"TwoSpaces", "N:" + N1 + "  " + N2 + " " + N3 + " " + N4,
                    DealFaultKind::EMPTY_HAND, EAST},
        InvalidDeal{"TrailingSpace", "N:" + N1 + " " + N2 + " " + N3 + " " + N4 + " ",
                    DealFaultKind::TEXT_AFTER_DEAL, NORTH},
        InvalidDeal{"MissingLastWithTrailingSpace", "N:" + N1 + " " + N2 + " " + N3 + " - ",
                    DealFaultKind::TEXT_AFTER_DEAL, NORTH},
        InvalidDeal{"FifthHand", "N:" + N1 + " " + N2 + " " + N3 + " " + N4 + " A",
                    DealFaultKind::TEXT_AFTER_DEAL, NORTH},
        InvalidDeal{"ThreeHands", "N:" + N1 + " " + N2 + " " + N3, DealFaultKind::EMPTY_HAND, WEST},
        InvalidDeal{"FourthDot", "N:AKQJ.T98.765.432. " + N2 + " " + N3 + " " + N4,
                    DealFaultKind::TOO_MANY_SUITS, NORTH},
        InvalidDeal{"CardTwice", "N:AKQJ.T98.765.432 A98.765.432.AKQJ " + N3 + " " + N4,
                    DealFaultKind::CARD_TWICE, EAST},
        InvalidDeal{"FourteenCards", "N:AKQJT.T98.765.432 98.765.432.AKQJ " + N3 + " " + N4,
                    DealFaultKind::TOO_MANY_CARDS, NORTH},
        InvalidDeal{"TenAsDigits", "N:AKQJ.1098.765.432 " + N2 + " " + N3 + " " + N4,
                    DealFaultKind::BAD_CHARACTER, NORTH},
        InvalidDeal{"DifferentSizes", "N:AK Q J T", DealFaultKind::DIFFERENT_LENGTHS, EAST},
        InvalidDeal{"EmptyHand", "N:. A K Q", DealFaultKind::EMPTY_HAND, NORTH},
        InvalidDeal{"TwoMissingHands", "N:" + N1 + " - " + N3 + " -", DealFaultKind::UNKNOWN_HANDS,
                    WEST},
        InvalidDeal{"MissingHandInPartialDeal", "N:AK.Q.J. T9..8.7 .AK.Q.J -",
                    DealFaultKind::UNKNOWN_HANDS, WEST},
        InvalidDeal{"DashFollowedByCard", "N:-A " + N2 + " " + N3 + " " + N4,
                    DealFaultKind::BAD_CHARACTER, NORTH}),
    [](const ::testing::TestParamInfo<InvalidDeal>& param) {
      return std::string(param.param.name);
    });

// The suit comes first and the rank is one character, so the ten is T and both S10 and AS are
// refused. The dash is refused too, which the play tests below use to get NO_CARD for an empty
// slot.
TEST(ParsePbnCard, ReadsSuitAndRankInEitherCase) {
  EXPECT_EQ(parsePbnCard("SA"), cardOf(SPADES, ACE));
  EXPECT_EQ(parsePbnCard("h2"), cardOf(HEARTS, 0));
  EXPECT_EQ(parsePbnCard("dT"), cardOf(DIAMONDS, TEN));
  EXPECT_EQ(parsePbnCard("Cq"), cardOf(CLUBS, 10));
  for (const char* word : {"", "S", "-", "10", "S10", "SAK", "XA", "AS", "S1"})
    EXPECT_EQ(parsePbnCard(word), NO_CARD) << word;
}

TEST(SeatFromLetter, KnowsTheFourSeatsInEitherCase) {
  EXPECT_EQ(seatFromLetter('W'), WEST);
  EXPECT_EQ(seatFromLetter('n'), NORTH);
  EXPECT_EQ(seatFromLetter('E'), EAST);
  EXPECT_EQ(seatFromLetter('s'), SOUTH);
  for (char letter : {'\0', 'X', '^', ' ', '1'}) EXPECT_EQ(seatFromLetter(letter), NO_SEAT);
}

// A level, when given, runs from 1 to 7, and up to two X marks may follow the strain. A strain
// alone passes, but not with a doubling mark: S is spades while SX gives -1. Notrump needs both
// letters, so 4N fails.
TEST(ParsePbnContract, ReadsTheStrainAndIgnoresDoubling) {
  const struct {
    const char* text;
    Strain strain;
  } cases[] = {
      {"4H", HEARTS},   {"4HX", HEARTS},    {"4HXX", HEARTS}, {"4hx", HEARTS}, {"1S", SPADES},
      {"7NT", NOTRUMP}, {"3ntxx", NOTRUMP}, {"2D", DIAMONDS}, {"5c", CLUBS},   {"S", SPADES},
      {"NT", NOTRUMP},  {"n", -1},          {"", -1},         {"Pass", -1},    {"8S", -1},
      {"4", -1},        {"0H", -1},         {"4HXXX", -1},    {"4N", -1},      {"SX", -1},
      {"4H ", -1},      {"4 H", -1},        {"NTX", -1},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(parsePbnContract(entry.text), entry.strain) << entry.text;
}

// Cards by name, for readable tricks; "-" is an empty slot.
CardIndex card(const char* name) { return parsePbnCard(name); }

TEST(ArrangeRecordedPlay, PutsEveryTrickInOrderOfPlayWithTrumps) {
  // Columns W N E S; spades are trumps, South declares so West leads.
  CardIndex play[52];
  std::fill(play, play + 52, NO_CARD);
  const char* const tricks[][4] = {
      {"HK", "H2", "HA", "H3"},  // West leads, East wins with the ace
      {"H4", "S2", "C5", "H5"},  // East leads the club five, North ruffs
      {"D3", "DA", "D2", "D4"},  // North leads and wins
  };
  for (int trick = 0; trick < 3; ++trick)
    for (int column = 0; column < 4; ++column)
      play[trick * 4 + column] = card(tricks[trick][column]);
  // The arguments are the first leader, the cards, the seat of column 0 and the trumps. East wins
  // the first trick, so the second, H4 S2 C5 H5 by column, is read from column 2 round to column 1
  // and becomes C5 H5 H4 S2. North's trump wins it, so the third starts at column 1.
  arrangeRecordedPlay(WEST, play, WEST, SPADES);
  const char* const expected[] = {"HK", "H2", "HA", "H3", "C5", "H5",
                                  "H4", "S2", "DA", "D2", "D4", "D3"};
  for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(play[slot], card(expected[slot])) << slot;
  EXPECT_EQ(play[12], card("-"));  // the fourth trick's lead is missing: arranging stops
}

TEST(ArrangeRecordedPlay, NotrumpHasNoRuffAndTheFirstColumnNeedNotLead) {
  // Columns start with North; East declares, so South leads (column 2).
  CardIndex play[52];
  std::fill(play, play + 52, NO_CARD);
  const char* const tricks[][4] = {
      {"S2", "C2", "S5", "SA"},  // N E S W: South leads the five, West wins with the ace
      {"H2", "H3", "D2", "HQ"},  // West leads the queen and wins; East discards nothing higher
      {"S3", "-", "S4", "DA"},   // West leads the diamond ace; East's card is missing
      {"C3", "C4", "C5", "C6"},  // West leads the club six
  };
  for (int trick = 0; trick < 4; ++trick)
    for (int column = 0; column < 4; ++column)
      play[trick * 4 + column] = card(tricks[trick][column]);
  // An empty slot behind the lead does not stop the arranging: in the third trick no other diamond
  // falls on West's ace, so West wins and leads the fourth from column 3.
  arrangeRecordedPlay(SOUTH, play, NORTH, NOTRUMP);
  const char* const expected[] = {"S5", "SA", "S2", "C2", "HQ", "H2", "H3", "D2",
                                  "DA", "S3", "-",  "S4", "C6", "C3", "C4", "C5"};
  for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(play[slot], card(expected[slot])) << slot;
}

// The first group is still turned to start at the leader: S2, empty, S3, empty becomes empty, S3,
// empty, S2 when read from North. Without a card led there is no winner, hence no leader from whom
// to turn the next group.
TEST(ArrangeRecordedPlay, StopsAfterTheGroupWhoseLeadIsMissing) {
  CardIndex play[52];
  std::fill(play, play + 52, NO_CARD);
  // First trick: leader (column 1) empty; the second group stays as read.
  play[0] = card("S2");
  play[2] = card("S3");
  play[4] = card("H2");
  play[5] = card("H3");
  arrangeRecordedPlay(NORTH, play, WEST, HEARTS);
  const CardIndex expected[8] = {NO_CARD,    card("S3"), NO_CARD, card("S2"),
                                 card("H2"), card("H3"), NO_CARD, NO_CARD};
  for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(play[slot], expected[slot]) << slot;
}

}  // namespace
}  // namespace tricklet
