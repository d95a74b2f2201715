// The search as a whole: answers independent of the hooks on positions too large for the
// reference, stopping at any point, running out of table memory, and full deals.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/trick_count.h"
#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

EnginePosition randomMidPlay(std::mt19937& random, int cardsPerHand) {
  EnginePosition position;
  position.owners = randomDeal(random, cardsPerHand);
  position.strain = std::uniform_int_distribution<int>(0, 4)(random);
  position.leader = std::uniform_int_distribution<int>(0, 3)(random);
  position.played = randomPlay(random, position.owners, position.leader, position.strain,
                               std::uniform_int_distribution<int>(0, 7)(random));
  return position;
}

template <unsigned HOOKS>
std::vector<int> cardValuesWith(const EnginePosition& position) {
  EngineFixture fixture;
  fixture.loadCardValuesJob(position);
  computeCardValuesWith<HOOKS>(*fixture.engine);
  return fixture.cardValuesRow();
}

TEST(TargetSearch, AnswersDoNotDependOnTheHooks) {
  std::mt19937 random(11);
  for (int k = 0; k < 200; ++k) {
    const EnginePosition position = randomMidPlay(random, 6 + k % 3);
    const std::vector<int> expected = cardValuesWith<ALL_HOOKS>(position);
    ASSERT_EQ(cardValuesWith<NO_HOOKS>(position), expected) << "position " << k;
    ASSERT_EQ(cardValuesWith<QUICK_TRICK_HOOKS>(position), expected) << "position " << k;
    ASSERT_EQ(cardValuesWith<TABLE_HOOKS>(position), expected) << "position " << k;
  }
}

// Each seat holds one whole suit: in notrump the leader runs his suit; with spades trumps,
// West ruffs every lead and then draws the trumps.
CardOwners oneSuitEach() {
  CardOwners owners;
  for (CardIndex card = 0; card < 52; ++card) owners[card] = suitOf(card);
  return owners;
}

TEST(ContractTable, FullDealWithObviousAnswers) {
  EngineFixture fixture;
  fixture.loadContractTableJob({oneSuitEach(), NOTRUMP, WEST, {}}, 7);
  computeContractTableWith<ALL_HOOKS>(*fixture.engine);
  const Engine& engine = *fixture.engine;
  ASSERT_EQ(engine.contractTableReady.load(), 1);
  for (Seat leader = 0; leader < 4; ++leader) {
    EXPECT_EQ(engine.contractTable[NOTRUMP][leader].load(), 7);  // 13, capped at 7
    for (Strain strain = 0; strain < 4; ++strain)  // the trump holder's side takes all
      EXPECT_EQ(engine.contractTable[strain][leader].load(),
                sideOf(leader) == sideOf(strain) ? 7 : 0);
  }
  // The holdings are back in external order after the table.
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(engine.position.holdings[k], k / 4 == k % 4 ? ALL_RANKS : 0u);
}

// An end position that the search needs a fair number of nodes for.
EnginePosition searchedDeal() {
  std::mt19937 random(3);
  return {randomDeal(random, 10), NOTRUMP, WEST, {}};
}

// The strains share nothing in the table: each alone on a fresh engine gives its rows of the
// full table with the same search, leaves the other rows alone and the holdings in order.
TEST(ContractTable, EachStrainAloneGivesItsRowsOfTheFullTable) {
  EngineFixture full;
  full.loadContractTableJob(searchedDeal(), 10);
  computeContractTableWith<ALL_HOOKS>(*full.engine);
  ASSERT_EQ(full.engine->contractTableReady.load(), 1);

  std::uint64_t nodes = 0;
  for (Strain strain = 0; strain < 5; ++strain) {
    EngineFixture alone;
    alone.loadContractTableJob(searchedDeal(), 10);
    Engine& engine = *alone.engine;
    for (auto& row : engine.contractTable)
      for (auto& entry : row) entry.store(-1);
    const SearchPosition before = engine.position;
    computeContractTableWith<ALL_HOOKS>(engine, strainBit(strain));
    ASSERT_EQ(engine.contractTableReady.load(), 1);
    for (Strain row = 0; row < 5; ++row)
      for (Seat leader = 0; leader < 4; ++leader)
        EXPECT_EQ(engine.contractTable[row][leader].load(),
                  row == strain ? full.engine->contractTable[row][leader].load() : -1)
            << "strain " << strain << ", row " << row << ", leader " << leader;
    for (int k = 0; k < 16; ++k) EXPECT_EQ(engine.position.holdings[k], before.holdings[k]);
    for (int suit = 0; suit < 4; ++suit)
      EXPECT_EQ(engine.position.inPlay[suit], before.inPlay[suit]);
    nodes += engine.nodesSearched;
  }
  EXPECT_EQ(nodes, full.engine->nodesSearched);
}

TEST(StopRequest, EndsTheSearchWithinAFewNodesAndLeavesNothingWrong) {
  EngineFixture fresh;
  fresh.loadContractTableJob(searchedDeal(), 7);
  computeContractTableWith<ALL_HOOKS>(*fresh.engine);
  const std::uint64_t total = fresh.engine->nodesSearched;
  ASSERT_GT(total, 10000u);

  for (std::uint64_t stopAt : {std::uint64_t{1}, std::uint64_t{57}, total / 3, total - 5}) {
    EngineFixture fixture;
    fixture.loadContractTableJob(searchedDeal(), 7);
    Engine& engine = *fixture.engine;
    engine.stopAtNode = stopAt;
    computeContractTableWith<ALL_HOOKS | STOP_AT_NODE_HOOK>(engine);
    EXPECT_EQ(engine.contractTableReady.load(), 0) << stopAt;
    // Only the unwinding: the table's remaining searches are skipped.
    EXPECT_LE(engine.nodesSearched - stopAt, 100u) << stopAt;

    // What the stopped search stored is sound: the same engine then gives the fresh answers.
    fixture.loadContractTableJob(searchedDeal(), 7);
    computeContractTableWith<ALL_HOOKS>(engine);
    ASSERT_EQ(engine.contractTableReady.load(), 1);
    for (Strain strain = 0; strain < 5; ++strain)
      for (Seat leader = 0; leader < 4; ++leader)
        EXPECT_EQ(engine.contractTable[strain][leader].load(),
                  fresh.engine->contractTable[strain][leader].load())
            << "stopped at " << stopAt << ", strain " << strain << ", leader " << leader;
  }
}

TEST(StopRequest, CardValuesRowStaysIncomplete) {
  std::mt19937 random(5);
  const EnginePosition position = randomMidPlay(random, 8);
  EngineFixture fixture;
  fixture.loadCardValuesJob(position);
  fixture.engine->stopRequested.store(1);
  computeCardValuesWith<ALL_HOOKS>(*fixture.engine);
  EXPECT_EQ(fixture.engine->valuesReady[fixture.play.playIndex].load(), 0);
  EXPECT_EQ(fixture.engine->nodesSearched, 0u);  // every binary-search step is skipped
}

TEST(OutOfMemory, AbandonsTheJobWithAnEmptyTable) {
  EngineFixture fixture;
  fixture.loadContractTableJob(searchedDeal(), 7);
  Engine& engine = *fixture.engine;
  engine.table.setBlockLimit(3);
  computeContractTableWith<ALL_HOOKS>(engine);
  EXPECT_EQ(engine.jobError.load(), 1);
  EXPECT_EQ(engine.stopRequested.load(), 1);
  EXPECT_EQ(engine.contractTableReady.load(), 0);
  EXPECT_EQ(engine.table.blocksInUse(), 0u);
  for (int tree = 0; tree < TABLE_TREES; ++tree)
    EXPECT_EQ(engine.table.root(tree / 4, tree % 4), nullptr);

  // With memory again, the next job starts from the empty table and succeeds.
  engine.table.setBlockLimit(0);
  fixture.loadContractTableJob(searchedDeal(), 7);
  computeContractTableWith<ALL_HOOKS>(engine);
  EXPECT_EQ(engine.jobError.load(), 0);
  EXPECT_EQ(engine.contractTableReady.load(), 1);
}

}  // namespace
}  // namespace tricklet::testing
