/*
 * Checks a memory that maps a packed key to a suit together with the kind of card to lead from it.
 * A lookup returns both in one WonLead, and a suit of -1 marks a miss. One test separates matching
 * keys from differing ones and then empties the memory; the other stores every pair of suit and
 * kind.
 */
#include "engine/won_leads.h"

#include <gtest/gtest.h>

namespace tricklet::testing {
namespace {

TEST(WonLeads, AnswerOnlyTheirOwnKey) {
  WonLeads memory;
  // The same lengths for West and East, his partner; North differs.
  const LengthSignature lengths{0x3334'0000'3343u | std::uint64_t{0x2245} << 16};
  const LengthSignature otherOpponents{0x3334'0000'3343u | std::uint64_t{0x5422} << 16};
  const std::uint64_t key = WonLeads::keyOf(1, WEST, lengths, 2, -1, -1, -1);
  EXPECT_EQ(memory.find(key).suit, -1);
  memory.remember(key, 2, LOWEST_LEAD_CARD);
  const WonLead got = memory.find(WonLeads::keyOf(1, WEST, otherOpponents, 2, -1, -1, -1));
  EXPECT_EQ(got.suit, 2);
  EXPECT_EQ(got.kind, LOWEST_LEAD_CARD);
  // Each key changes one argument of the remembered one. The last three go from -1 to 0, 3 and 1
  // in turn, so -1 must be encoded apart from real values, 0 included.
  const std::uint64_t others[] = {WonLeads::keyOf(1, EAST, lengths, 2, -1, -1, -1),
                                  WonLeads::keyOf(2, WEST, lengths, 2, -1, -1, -1),
                                  WonLeads::keyOf(1, WEST, lengths, 3, -1, -1, -1),
                                  WonLeads::keyOf(1, WEST, lengths, 2, 0, -1, -1),
                                  WonLeads::keyOf(1, WEST, lengths, 2, -1, 3, -1),
                                  WonLeads::keyOf(1, WEST, lengths, 2, -1, -1, 1)};
  for (const std::uint64_t other : others) EXPECT_EQ(memory.find(other).suit, -1) << other;
  memory.forget();
  EXPECT_EQ(memory.find(key).suit, -1);
}

TEST(WonLeads, KeepEverySuitAndKind) {
  WonLeads memory;
  const LengthSignature lengths{0x3343u};
  const std::uint64_t key = WonLeads::keyOf(4, NORTH, lengths, 7, 3, 0, 3);
  for (int suit = 0; suit < 4; ++suit)
    for (LeadCardKind kind :
         {FIRST_LEAD_CARD, HIGHEST_LEAD_CARD, LOWEST_LEAD_CARD, NEXT_LEAD_CARD}) {
      // All sixteen pairs go under one key: each must overwrite the last, and neither half may
      // disturb the other.
      memory.remember(key, suit, kind);
      const WonLead got = memory.find(key);
      EXPECT_EQ(got.suit, suit);
      EXPECT_EQ(got.kind, kind);
    }
}

}  // namespace
}  // namespace tricklet::testing
