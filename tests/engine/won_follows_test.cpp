/*
 * Checks a memory that maps a packed 64-bit key to a suit and answers -1 when it holds nothing for
 * that key. The first test stores one suit, looks it up through a matching key and through
 * differing ones, then empties the memory. The second stores every suit in turn under a single key
 * built from extreme field values.
 */
#include "engine/won_follows.h"

#include <gtest/gtest.h>

namespace tricklet::testing {
namespace {

// East has thrown third to West's heart lead, which West still wins.
const SearchTrick THIRD_TO_PARTNERS_WINNER{3, 1, WEST, 1u << 10, 1, 0};

TEST(WonFollows, AnswerOnlyTheirOwnKey) {
  WonFollows memory;
  // East's and West's lengths are the same in both; North's differ.
  const LengthSignature lengths{0x3334'0000'3343u | std::uint64_t{0x2245} << 16};
  const LengthSignature otherOpponents{0x3334'0000'3343u | std::uint64_t{0x5422} << 16};
  const SearchTrick trick = THIRD_TO_PARTNERS_WINNER;
  const std::uint64_t key = WonFollows::keyOf(1, EAST, trick, 2, lengths);
  EXPECT_EQ(memory.find(key), -1);
  memory.remember(key, 3);
  // Only bits 16 to 31 changed, from 0x2245 to 0x5422, so the lookup must still reach the entry:
  // the opponents' lengths may not influence the key.
  EXPECT_EQ(memory.find(WonFollows::keyOf(1, EAST, trick, 2, otherOpponents)), 3);

  SearchTrick second = trick;
  second.cardsPlayed = 2;
  SearchTrick fourth = trick;
  fourth.cardsPlayed = 4;
  SearchTrick otherSuit = trick;
  otherSuit.ledSuit = 2;
  SearchTrick opponentWins = trick;
  opponentWins.winningSeat = NORTH;
  // Copied from opponentWins, so it differs from the remembered trick in its winner as well as in
  // its trump count.
  SearchTrick ruffed = opponentWins;
  ruffed.trumpsInTrick = 1;
  // 0x3334 | 0x0001 puts 0x3335 in bits 32 to 47: a single length one higher on East and West's
  // side is enough to miss.
  const LengthSignature otherPartner{0x3334'0000'3343u | std::uint64_t{0x2245} << 16 |
                                     std::uint64_t{0x0001} << 32};
  const std::uint64_t others[] = {WonFollows::keyOf(1, WEST, trick, 2, lengths),
                                  WonFollows::keyOf(0, EAST, trick, 2, lengths),
                                  WonFollows::keyOf(1, EAST, trick, 3, lengths),
                                  WonFollows::keyOf(1, EAST, second, 2, lengths),
                                  WonFollows::keyOf(1, EAST, fourth, 2, lengths),
                                  WonFollows::keyOf(1, EAST, otherSuit, 2, lengths),
                                  WonFollows::keyOf(1, EAST, opponentWins, 2, lengths),
                                  WonFollows::keyOf(1, EAST, ruffed, 2, lengths),
                                  WonFollows::keyOf(1, EAST, trick, 2, otherPartner)};
  for (const std::uint64_t other : others) EXPECT_EQ(memory.find(other), -1) << other;
  memory.forget();
  EXPECT_EQ(memory.find(key), -1);
}

TEST(WonFollows, KeepEverySuitUnderTheWidestKey) {
  WonFollows memory;
  // Every length field at its widest, a strain, seat and target at their highest.
  const LengthSignature lengths{~std::uint64_t{0}};
  SearchTrick trick = THIRD_TO_PARTNERS_WINNER;
  trick.cardsPlayed = 4;
  trick.ledSuit = 3;
  trick.winningSeat = SOUTH;
  trick.trumpsInTrick = 1;
  const std::uint64_t key = WonFollows::keyOf(4, NORTH, trick, 13, lengths);
  for (int suit = 0; suit < 4; ++suit) {
    // The key stays the same, so each call must replace the previous suit, and suit 0 must stay
    // distinct from the -1 of a miss.
    memory.remember(key, suit);
    EXPECT_EQ(memory.find(key), suit);
  }
}

}  // namespace
}  // namespace tricklet::testing
