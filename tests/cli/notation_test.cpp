/*
 * Checks the text notation of cards, strains, seats and deals against the parsers and formatters
 * that share it. Names go through the strain and seat parsers side by side, deals make a round
 * trip through text, and raw input lines are split or trimmed. Bad names are expected to yield a
 * sentinel value.
 */
#include "cli/notation.h"

#include <gtest/gtest.h>

#include "pbn/game_tags.h"

namespace tricklet::cli {
namespace {

TEST(Notation, NamesReadInEitherCase) {
  const struct {
    const char* text;
    Strain strain;
    Seat seat;
  } cases[] = {
      {"S", SPADES, SOUTH},  {"h", HEARTS, NO_SEAT},   {"D", DIAMONDS, NO_SEAT},
      {"c", CLUBS, NO_SEAT}, {"NT", NOTRUMP, NO_SEAT}, {"nT", NOTRUMP, NO_SEAT},
      {"N", -1, NORTH},      {"w", -1, WEST},          {"E", -1, EAST},
      {"", -1, NO_SEAT},     {"SS", -1, NO_SEAT},      {"NTX", -1, NO_SEAT},
  };
  // Both parsers get every text, since a letter may be valid for each: S is spades and also South,
  // while N is a seat but no strain (-1).
  for (const auto& test : cases) {
    EXPECT_EQ(parseStrain(test.text), test.strain) << '"' << test.text << '"';
    EXPECT_EQ(parseSeat(test.text), test.seat) << '"' << test.text << '"';
  }
  EXPECT_EQ(parseCard("hT"), cardOf(HEARTS, TEN));
  // Ranks count from 0 for the two.
  EXPECT_EQ(cardName(cardOf(CLUBS, 0)), "C2");
  EXPECT_EQ(parseCard("S10"), NO_CARD);
}

// An end position, written from any seat, reads back as the same deal.
TEST(Notation, FormattedDealsReadBack) {
  CardOwners owners;
  ASSERT_EQ(parsePbnDeal("E:AK.2.. 32..2. 54...2 76.3..", owners), 3);
  for (Seat first = 0; first < 4; ++first) {
    const std::string text = formatPbnDeal(owners, first);
    CardOwners again;
    EXPECT_EQ(parsePbnDeal(text.c_str(), again), 3) << text;
    EXPECT_EQ(again, owners) << text;
  }
  EXPECT_EQ(formatPbnDeal(owners, EAST), "E:AK.2.. 32..2. 54...2 76.3..");
}

TEST(Notation, WordsAndBlanks) {
  EXPECT_EQ(splitWords("  SA\tS2  SK \r\n"), (std::vector<std::string>{"SA", "S2", "SK"}));
  EXPECT_TRUE(splitWords(" \t ").empty());
  EXPECT_EQ(trimBlanks(" \tN:A... K... Q... J...\r\n"), "N:A... K... Q... J...");
}

}  // namespace
}  // namespace tricklet::cli
