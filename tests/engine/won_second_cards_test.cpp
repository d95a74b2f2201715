/*
 * Checks a memory that maps a packed key to a kind of second card, with -1 for a miss. A stored
 * kind must be found whatever the opponents' lengths are, must be missed once another part of the
 * key changes, and must be gone after forget.
 */
#include "engine/won_second_cards.h"

#include <gtest/gtest.h>

namespace tricklet::testing {
namespace {

TEST(WonSecondCards, AnswerOnlyTheirOwnKey) {
  WonSecondCards memory;
  // The same lengths for North and South, his partner; West and East differ.
  const LengthSignature lengths{0x3343'0000'4333'0000u | std::uint64_t{0x2245}};
  const LengthSignature otherOpponents{0x3343'0000'4333'0000u | std::uint64_t{0x5422} << 32};
  const std::uint64_t key = WonSecondCards::keyOf(4, NORTH, lengths, 3, 2, false, 0x41);
  EXPECT_EQ(memory.find(key), -1);
  memory.remember(key, COVER_SECOND_CARD);
  EXPECT_EQ(memory.find(WonSecondCards::keyOf(4, NORTH, otherOpponents, 3, 2, false, 0x41)),
            COVER_SECOND_CARD);
  // One argument changes per key. The last two flip the lowest and the highest bit of the byte,
  // 0x41 to 0x40 and 0x41 to 0xC1, so both of its ends must count.
  const std::uint64_t others[] = {WonSecondCards::keyOf(4, SOUTH, lengths, 3, 2, false, 0x41),
                                  WonSecondCards::keyOf(3, NORTH, lengths, 3, 2, false, 0x41),
                                  WonSecondCards::keyOf(4, NORTH, lengths, 4, 2, false, 0x41),
                                  WonSecondCards::keyOf(4, NORTH, lengths, 3, 1, false, 0x41),
                                  WonSecondCards::keyOf(4, NORTH, lengths, 3, 2, true, 0x41),
                                  WonSecondCards::keyOf(4, NORTH, lengths, 3, 2, false, 0x40),
                                  WonSecondCards::keyOf(4, NORTH, lengths, 3, 2, false, 0xC1)};
  for (const std::uint64_t other : others) EXPECT_EQ(memory.find(other), -1) << other;
  memory.forget();
  EXPECT_EQ(memory.find(key), -1);
}

TEST(WonSecondCards, KeepEveryKind) {
  WonSecondCards memory;
  const std::uint64_t key =
      WonSecondCards::keyOf(0, WEST, LengthSignature{0xD000}, 13, 3, true, 0xFF);
  // Walks the enum as integers, so a kind added outside these two bounds is not covered until the
  // bounds move.
  for (int kind = LOWEST_SECOND_CARD; kind <= RUFF_OVER_THIRD; ++kind) {
    memory.remember(key, kind);
    EXPECT_EQ(memory.find(key), kind);
  }
}

}  // namespace
}  // namespace tricklet::testing
