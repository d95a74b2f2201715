// The engine against the plain reference solver on random end positions: every strain,
// every position in a trick, tricks already played (so that rank compression matters), the
// last tricks of full deals, and the contract table with full trick counts.
// TRICKLET_REFERENCE_SCALE=N runs N times as many positions, for a long run by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/trick_count.h"
#include "engine_fixture.h"
#include "tests/support/reference_solver.h"

namespace tricklet::testing {
namespace {

std::string describe(const EnginePosition& position) {
  std::string text = "strain " + std::to_string(position.strain) + " leader " +
                     std::to_string(position.leader) + " owners";
  for (int owner : position.owners) text += " " + std::to_string(owner);
  text += " played";
  for (CardIndex card : position.played) text += " " + std::to_string(card);
  return text;
}

// A random position with at most maxLeft cards left in the hand of the next leader.
EnginePosition randomPosition(std::mt19937& random, int cardsPerHand, int maxLeft) {
  EnginePosition position;
  position.owners = randomDeal(random, cardsPerHand);
  position.strain = std::uniform_int_distribution<int>(0, 4)(random);
  position.leader = std::uniform_int_distribution<int>(0, 3)(random);
  const int fewest = std::max(0, 4 * (cardsPerHand - maxLeft));
  const int count = std::uniform_int_distribution<int>(fewest, 4 * cardsPerHand - 1)(random);
  position.played = randomPlay(random, position.owners, position.leader, position.strain, count);
  return position;
}

int scaled(int positions) {
  const char* scale = std::getenv("TRICKLET_REFERENCE_SCALE");
  return scale ? positions * std::max(1, std::atoi(scale)) : positions;
}

// cardsPerHand 0 takes 1..6 cards a hand in turn.
template <unsigned HOOKS>
void expectReferenceCardValues(unsigned seed, int positions, int cardsPerHand = 0) {
  std::mt19937 random(seed);
  EngineFixture fixture;
  positions = scaled(positions);
  for (int k = 0; k < positions; ++k) {
    const int cards = cardsPerHand ? cardsPerHand : 1 + k % 6;
    const EnginePosition position = randomPosition(random, cards, 4);
    fixture.loadCardValuesJob(position);
    computeCardValuesWith<HOOKS>(*fixture.engine);
    ASSERT_EQ(fixture.engine->valuesReady[fixture.play.playIndex].load(), 1);
    ASSERT_EQ(fixture.cardValuesRow(), referenceCardValues(position.owners, position.played,
                                                           position.leader, position.strain))
        << describe(position);
  }
}

TEST(ReferenceComparison, CardValuesMatchOnRandomEndPositions) {
  expectReferenceCardValues<ALL_HOOKS>(1, 3000);
}

TEST(ReferenceComparison, CardValuesMatchInTheLastTricksOfFullDeals) {
  expectReferenceCardValues<ALL_HOOKS>(6, 800, 13);
}

TEST(ReferenceComparison, CardValuesMatchWithoutHooks) {
  expectReferenceCardValues<NO_HOOKS>(2, 1000);
  expectReferenceCardValues<QUICK_TRICK_HOOKS>(3, 500);
  expectReferenceCardValues<TABLE_HOOKS>(4, 500);
}

TEST(ReferenceComparison, ContractTablesMatchWithFullCounts) {
  std::mt19937 random(5);
  EngineFixture fixture;
  for (int k = 0, deals = scaled(250); k < deals; ++k) {
    // Mostly small deals: the reference's cost grows steeply with the hand size.
    const int cardsPerHand = k % 25 == 0 ? 4 : 1 + k % 3;
    EnginePosition position;
    position.owners = randomDeal(random, cardsPerHand);
    position.leader = 0;
    fixture.loadContractTableJob(position, cardsPerHand);
    computeContractTableWith<ALL_HOOKS>(*fixture.engine);
    ASSERT_EQ(fixture.engine->contractTableReady.load(), 1);
    for (Strain strain = 0; strain < 5; ++strain)
      for (Seat leader = 0; leader < 4; ++leader)
        ASSERT_EQ(fixture.engine->contractTable[strain][leader].load(),
                  referenceTricks(position.owners, leader, strain))
            << describe(position) << " table strain " << strain << " leader " << leader;
  }
}

}  // namespace
}  // namespace tricklet::testing
