#include "engine/transposition_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

// The table's key from its two halves.
constexpr LengthSignature signatureOf(std::uint32_t westNorth, std::uint32_t eastSouth) {
  return {std::uint64_t{eastSouth} << 32 | westNorth};
}

constexpr LengthSignature SIGNATURE = signatureOf(0x1111, 0x2222);

SearchPosition tablePosition() {
  // Two cards a hand, suits 0 and 1 split, the others empty.
  return positionFromHands("A3.", "K2.", ".A3", ".K2", false);
}

int lookup(const TranspositionTable& table, const SearchPosition& position, Targets targets,
           IrrelevantRanks* filled = nullptr) {
  IrrelevantRanks irrelevant = allIrrelevant();
  const int side = table.lookupPosition(position, WEST, SIGNATURE, targets, irrelevant);
  if (filled) *filled = irrelevant;
  return side;
}

TEST(TranspositionTable, StoredBoundsOnlyRise) {
  TranspositionTable table;
  const SearchPosition position = tablePosition();
  const IrrelevantRanks none{0, 0, 0, 0};
  ASSERT_TRUE(table.storeResult(position, none, SIGNATURE, WEST, 3, WEST_EAST));
  ASSERT_TRUE(table.storeResult(position, none, SIGNATURE, WEST, 2, WEST_EAST));
  EXPECT_EQ(lookup(table, position, {3, 9}), WEST_EAST);
  EXPECT_EQ(lookup(table, position, {4, 9}), -1);  // the node exists, the bounds are too low
  ASSERT_TRUE(table.storeResult(position, none, SIGNATURE, WEST, 5, WEST_EAST));
  EXPECT_EQ(lookup(table, position, {5, 9}), WEST_EAST);
  ASSERT_TRUE(table.storeResult(position, none, SIGNATURE, WEST, 4, NORTH_SOUTH));
  EXPECT_EQ(lookup(table, position, {6, 4}), NORTH_SOUTH);
  EXPECT_EQ(lookup(table, position, {5, 9}), WEST_EAST);  // untouched by the other side
  const TtEntryChunk* entries = &table.root(NOTRUMP, WEST)->entries;
  EXPECT_EQ(entries->count, 1u);  // one entry for all of it
  EXPECT_EQ(entries->next, nullptr);
}

TEST(TranspositionTable, IrrelevantRanksWidenTheMatch) {
  TranspositionTable table;
  SearchPosition position = tablePosition();
  // No irrelevant ranks: only the identical position matches.
  ASSERT_TRUE(table.storeResult(position, {0, 0, 0, 0}, SIGNATURE, WEST, 1, WEST_EAST));
  SearchPosition other = position;
  other.inPlay[0] = ranks("AK54");  // the same lengths, other low cards
  EXPECT_EQ(lookup(table, other, {1, 9}), -1);
  // Every rank of suit 0 irrelevant: any cards of that suit, suit 1 exactly as stored.
  ASSERT_TRUE(table.storeResult(position, {ALL_RANKS, 0, 0, 0}, SIGNATURE, WEST, 2, WEST_EAST));
  IrrelevantRanks filled;
  EXPECT_EQ(lookup(table, other, {2, 9}, &filled), WEST_EAST);
  EXPECT_EQ(filled, (IrrelevantRanks{ALL_RANKS, 0, 0, 0}));
  other.inPlay[1] = ranks("AK54");
  EXPECT_EQ(lookup(table, other, {1, 9}), -1);
  // The more general entry comes first in the node's list.
  const TtEntryChunk* entries = &table.root(NOTRUMP, WEST)->entries;
  EXPECT_EQ(entryGenerality(entries->entries[0]), 13u);
  EXPECT_EQ(entryGenerality(entries->entries[1]), 0u);
}

TEST(TranspositionTable, EntriesStayInOrderOfGeneralityAndCards) {
  TranspositionTable table;
  SearchPosition position = positionFromHands("AKQJT98765432...", "...", "...", "...", false);
  std::mt19937 random(9);
  std::vector<SuitMask> stored;
  for (int k = 0; k < 200; ++k) {
    // Distinct cards in play, each with its own number of irrelevant low ranks.
    position.inPlay[0] = std::uniform_int_distribution<SuitMask>(1, ALL_RANKS)(random);
    const SuitMask irrelevant = ranksBelow(SuitMask{1} << (k % 13));
    if (std::find(stored.begin(), stored.end(), position.inPlay[0] & ~irrelevant) != stored.end())
      continue;
    stored.push_back(position.inPlay[0] & ~irrelevant);
    ASSERT_TRUE(
        table.storeResult(position, {irrelevant, 0, 0, 0}, SIGNATURE, WEST, 1 + k % 9, WEST_EAST));
  }
  // Within one generality the entries sharing their high cards come together.
  std::uint32_t previous = 4 * 13, previousRelevant = 0, count = 0;
  for (const TtEntryChunk* chunk = &table.root(NOTRUMP, WEST)->entries; chunk; chunk = chunk->next)
    for (std::uint32_t k = 0; k < chunk->count; ++k, ++count) {
      const std::uint32_t generality = entryGenerality(chunk->entries[k]);
      const std::uint32_t relevant = chunk->entries[k].relevant01;
      EXPECT_LE(generality, previous);
      if (generality == previous) {
        EXPECT_GT(relevant, previousRelevant);
      }
      previous = generality;
      previousRelevant = relevant;
    }
  EXPECT_EQ(count, stored.size());
}

// Heights, balances, parents and key order of a tree; returns the height.
int checkTree(const TtNode* node, const TtNode* parent, std::vector<std::uint64_t>& keys) {
  if (!node) return 0;
  EXPECT_EQ(node->parent, parent);
  const int lower = checkTree(node->lower, node, keys);
  keys.push_back(std::uint64_t{node->westNorthLengths} << 32 | node->eastSouthLengths);
  const int higher = checkTree(node->higher, node, keys);
  EXPECT_EQ(node->balance, higher - lower);
  EXPECT_LE(std::abs(higher - lower), 1);
  return 1 + std::max(lower, higher);
}

TEST(TranspositionTable, TreesStayBalanced) {
  std::mt19937 random(7);
  std::vector<std::uint32_t> increasing(1000), alternating, shuffled(1000);
  for (std::uint32_t k = 0; k < 1000; ++k) increasing[k] = shuffled[k] = k;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  // Zig-zag keys: each insertion lands between the last two, forcing double rotations.
  for (std::uint32_t low = 0, high = 1000; low < high; ++low, --high) {
    alternating.push_back(high);
    alternating.push_back(low);
  }
  for (const auto& order : {increasing, alternating, shuffled}) {
    TranspositionTable table;
    for (std::uint32_t key : order) {
      const LengthSignature signature = signatureOf(key / 7, key);
      const TtNode* node = table.findOrAddNode(0, SOUTH, signature);
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(table.findOrAddNode(0, SOUTH, signature), node);
    }
    std::vector<std::uint64_t> keys;
    const int height = checkTree(table.root(0, SOUTH), nullptr, keys);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(keys.size(), std::set<std::uint32_t>(order.begin(), order.end()).size());
    EXPECT_LE(height, 14);  // an AVL tree of 1000 nodes is at most 14 high
  }
}

TEST(TranspositionTable, BlockLimitDropsEntriesAndFailsNodes) {
  TranspositionTable table;
  table.setBlockLimit(1);
  SearchPosition position = positionFromHands("AKQJT98765432...", "...", "...", "...", false);
  // Entries of one node until the block is full: each store still succeeds, the last ones
  // are simply not kept.
  IrrelevantRanks irrelevant = allIrrelevant();
  SuitMask cards = 1;
  for (; cards <= ALL_RANKS; ++cards) {
    position.inPlay[0] = cards;
    ASSERT_TRUE(table.storeResult(position, {0, 0, 0, 0}, SIGNATURE, WEST, 1, WEST_EAST));
    if (table.lookupPosition(position, WEST, SIGNATURE, {1, 9}, irrelevant) < 0) break;
  }
  EXPECT_GT(cards, 100u);
  EXPECT_LE(cards, ALL_RANKS);
  EXPECT_EQ(table.blocksInUse(), 1u);
  // New nodes soon find no memory: the store reports the failure.
  std::uint32_t key = 0;
  while (key < 100 &&
         table.storeResult(position, {0, 0, 0, 0}, signatureOf(key, 0), WEST, 1, WEST_EAST))
    ++key;
  EXPECT_LT(key, 100u);
  EXPECT_EQ(table.blocksInUse(), 1u);

  table.clearTranspositionTable();
  EXPECT_EQ(table.blocksInUse(), 0u);
  EXPECT_EQ(table.peakBlocks(), 1u);
  for (int tree = 0; tree < TABLE_TREES; ++tree) EXPECT_EQ(table.root(tree / 4, tree % 4), nullptr);
}

}  // namespace
}  // namespace tricklet::testing
