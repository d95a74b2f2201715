#include "engine/won_leads.h"

#include <gtest/gtest.h>

namespace tricklet::testing {
namespace {

TEST(WonLeads, EachNeedClassKeepsItsOwnLead) {
  TtNode node{};
  EXPECT_EQ(wonLead(&node, 0).suit, -1);
  EXPECT_EQ(wonLead(nullptr, 0).suit, -1);
  const WonLead stored[4] = {
      {3, LOWEST_LEAD_CARD}, {0, FIRST_LEAD_CARD}, {2, HIGHEST_LEAD_CARD}, {3, HIGHEST_LEAD_CARD}};
  for (int leadClass = 0; leadClass < 4; ++leadClass)
    rememberWonLead(&node, leadClass, stored[leadClass].suit, stored[leadClass].kind);
  // A newer lead replaces only its own class.
  rememberWonLead(&node, 1, 1, LOWEST_LEAD_CARD);
  const WonLead expected[4] = {stored[0], {1, LOWEST_LEAD_CARD}, stored[2], stored[3]};
  for (int leadClass = 0; leadClass < 4; ++leadClass) {
    const WonLead got = wonLead(&node, leadClass);
    EXPECT_EQ(got.suit, expected[leadClass].suit) << leadClass;
    EXPECT_EQ(got.kind, expected[leadClass].kind) << leadClass;
  }
}

TEST(WonLeads, SideMemoryAnswersOnlyItsOwnKey) {
  SideWonLeads memory;
  // The same lengths for West and East, his partner; North differs.
  const LengthSignature lengths{0x3334'0000'3343u | std::uint64_t{0x2245} << 16};
  const LengthSignature otherOpponents{0x3334'0000'3343u | std::uint64_t{0x5422} << 16};
  const std::uint64_t key = SideWonLeads::keyOf(1, WEST, lengths, 2, -1, -1);
  EXPECT_EQ(memory.find(key).suit, -1);
  memory.remember(key, 2, LOWEST_LEAD_CARD);
  const WonLead got = memory.find(SideWonLeads::keyOf(1, WEST, otherOpponents, 2, -1, -1));
  EXPECT_EQ(got.suit, 2);
  EXPECT_EQ(got.kind, LOWEST_LEAD_CARD);
  const std::uint64_t others[] = {SideWonLeads::keyOf(1, EAST, lengths, 2, -1, -1),
                                  SideWonLeads::keyOf(2, WEST, lengths, 2, -1, -1),
                                  SideWonLeads::keyOf(1, WEST, lengths, 3, -1, -1),
                                  SideWonLeads::keyOf(1, WEST, lengths, 2, 0, -1),
                                  SideWonLeads::keyOf(1, WEST, lengths, 2, -1, 3)};
  for (const std::uint64_t other : others) EXPECT_EQ(memory.find(other).suit, -1) << other;
  memory.forget();
  EXPECT_EQ(memory.find(key).suit, -1);
}

TEST(WonLeads, ClassesFollowTheNeedOfTheSideOnLead) {
  struct Case {
    Targets targets;
    Side side;
    int leadClass;
  };
  const Case cases[] = {{{1, 12}, WEST_EAST, 0},  {{2, 7}, WEST_EAST, 0}, {{2, 6}, WEST_EAST, 1},
                        {{3, 6}, WEST_EAST, 1},   {{3, 5}, WEST_EAST, 2}, {{4, 5}, WEST_EAST, 2},
                        {{4, 4}, WEST_EAST, 3},   {{5, 4}, WEST_EAST, 3}, {{12, 1}, NORTH_SOUTH, 0},
                        {{1, 12}, NORTH_SOUTH, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(wonLeadClass(c.targets, c.side), c.leadClass)
        << c.targets[0] << "/" << c.targets[1] << " side " << c.side;
}

}  // namespace
}  // namespace tricklet::testing
