#include "engine/rank_compression.h"

#include <gtest/gtest.h>

#include <random>

#include "engine_fixture.h"

namespace tricklet::testing {
namespace {

TEST(CompressRanks, KeepsLengthsAndHolderOrderWithTheHighestDealtCards) {
  // West was dealt AJ75, East KT64; East's king and four and West's jack and seven are gone.
  SearchPosition position = positionFromHands("AJ75...", "...", "KT64...", "...", false);
  position.inPlay[0] = ranks("AT65");
  SuitMask save[4];
  compressRanks(position, save);
  // Holders from the top W E E W, each on its highest dealt card below the previous.
  EXPECT_EQ(position.inPlay[0], ranks("AKT7"));
  EXPECT_EQ(save[0], ranks("AT65"));

  IrrelevantRanks irrelevant = allIrrelevant();
  expandIrrelevantRanks(position, irrelevant, save);
  EXPECT_EQ(position.inPlay[0], ranks("AT65"));

  // The same two top cards over the low ones in the other holder order: the top cards
  // compress alike, so that a table entry that relies on them alone serves both.
  position.inPlay[0] = ranks("AT74");
  compressRanks(position, save);
  EXPECT_EQ(position.inPlay[0], ranks("AKJT"));
}

TEST(CompressRanks, EmptyAndFullSuitsStayAsTheyAre) {
  SearchPosition position = positionFromHands("AKQJ.5432", "T987.", "6543.", "2.AKQJT9876", false);
  position.inPlay[2] = 0;
  position.inPlay[3] = 0;
  const SearchPosition before = position;
  SuitMask save[4];
  compressRanks(position, save);
  EXPECT_EQ(position.inPlay[0], ALL_RANKS);
  EXPECT_EQ(position.inPlay[1], ALL_RANKS);
  EXPECT_EQ(position.inPlay[2], 0u);
  IrrelevantRanks irrelevant = {ranksBelow(1u << 5), 0, ALL_RANKS, 0};
  expandIrrelevantRanks(position, irrelevant, save);
  EXPECT_EQ(irrelevant[0], ranksBelow(1u << 5));  // nothing moved, nothing to translate
  EXPECT_EQ(irrelevant[2], ALL_RANKS);            // an empty suit expands unchanged
  for (int suit = 0; suit < 4; ++suit) EXPECT_EQ(position.inPlay[suit], before.inPlay[suit]);
}

TEST(ExpandIrrelevantRanks, TranslatesTheLowestRelevantCardBack) {
  // West was dealt AQ98, East KJT7; the ace, king, jack and eight have gone.
  SearchPosition position = positionFromHands("AQ98...", "...", "KJT7...", "...", false);
  position.inPlay[0] = ranks("QT97");
  SuitMask save[4];
  compressRanks(position, save);
  // Holders from high to low W E W E, each on its highest dealt card below the previous.
  EXPECT_EQ(position.inPlay[0], ranks("AKQJ"));

  // The compressed jack did not matter: in the saved suit, everything below the nine.
  IrrelevantRanks irrelevant = allIrrelevant();
  irrelevant[0] = ranksBelow(ranks("Q"));
  expandIrrelevantRanks(position, irrelevant, save);
  EXPECT_EQ(irrelevant[0], ranksBelow(ranks("9")));
  EXPECT_EQ(position.inPlay[0], ranks("QT97"));

  // Every compressed card irrelevant: the entry stays as the sub-search gave it.
  compressRanks(position, save);
  irrelevant[0] = ALL_RANKS;
  expandIrrelevantRanks(position, irrelevant, save);
  EXPECT_EQ(irrelevant[0], ALL_RANKS);
}

TEST(CompressionCache, GivesThePlainCompressionAcrossChangingHoldings) {
  std::mt19937 random(13);
  CompressionCache cache;
  for (int deal = 0; deal < 20; ++deal) {
    const CardOwners owners = randomDeal(random, 13);
    SearchPosition dealt{};
    for (CardIndex card = 0; card < 52; ++card)
      dealt.holdings[owners[card] * 4 + suitOf(card)] |= rankBit(card);
    // The search forgets its failed proofs when this says the holdings changed.
    ASSERT_TRUE(cache.useHoldings(dealt));
    ASSERT_FALSE(cache.useHoldings(dealt));
    for (int k = 0; k < 200; ++k) {
      SearchPosition plain = dealt;
      for (int suit = 0; suit < 4; ++suit)
        plain.inPlay[suit] = std::uniform_int_distribution<SuitMask>(0, ALL_RANKS)(random);
      SearchPosition cached = plain;
      SuitMask plainSave[4], cachedSave[4];
      compressRanks(plain, plainSave);
      cache.compressRanks(cached, cachedSave);
      for (int suit = 0; suit < 4; ++suit) {
        ASSERT_EQ(cached.inPlay[suit], plain.inPlay[suit]) << deal << " " << k;
        ASSERT_EQ(cachedSave[suit], plainSave[suit]);
      }
    }
  }
}

}  // namespace
}  // namespace tricklet::testing
