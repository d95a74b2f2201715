// Values by display slot, contract levels by declarer and the suggested card, from engine
// results written straight into the tables.
#include "play/presentation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "play_fixtures.h"

namespace tricklet {
namespace {

using fixtures::card;
using fixtures::CountingGame;

// Serves as playIndex and as the row of cardValues and valuesReady; they have to agree for the
// display to read what the tests write.
constexpr int ROW = 5;  // any position in play

// The cases fix the order of the tie-breaks: best value, then rank (highest on lead, lowest
// otherwise), then the longer suit, then the suit shown first. In LeadFromTheLongerSuit both aces
// are worth 3, and four hearts against two spades decide for HA; in RankBeatsSuit the singleton CA
// goes before SK from a longer suit.
struct SuggestCase {
  // Doubles as the test's name in gtest, so it has to be unique and made of letters and digits.
  const char* name;
  bool leading;
  std::vector<std::pair<const char*, int>> southCards;  // with their values, -1 not playable
  const char* suggested;
};

// South to move at row ROW holding the given cards with the given complete values.
void showSouthToMove(Game& game, const std::vector<std::pair<const char*, int>>& cards,
                     bool leading) {
  CardOwners owners = noOwners();
  for (const auto& [name, value] : cards) {
    const CardIndex held = card(name);
    owners[held] = SOUTH;
    game.board.hands[SOUTH][suitOf(held)] |= rankBit(held);
    game.board.remaining[suitOf(held)] |= rankBit(held);
  }
  buildHandLayout(owners, game.display.handLayout);
  game.play.playIndex = ROW;
  game.play.toMove = SOUTH;
  game.play.positionInTrick = leading ? 0 : 2;
  // Cards not listed have to read -1, because 0 is a real value; the reset comes before the loop
  // that writes the listed ones.
  for (std::atomic<int>& entry : game.engine.cardValues[ROW]) entry = -1;
  for (const auto& [name, value] : cards) game.engine.cardValues[ROW][card(name)] = value;
  game.engine.valuesReady[ROW] = 1;
}

class SuggestCard : public ::testing::TestWithParam<SuggestCase> {};

TEST_P(SuggestCard, PicksACardOfBestValue) {
  CountingGame session;
  Game& game = session.game;
  showSouthToMove(game, GetParam().southCards, GetParam().leading);
  computeDisplayValues(game);
  suggestCard(game);
  ASSERT_GE(game.values.selectedSlot, 0);
  EXPECT_EQ(game.display.handLayout[SOUTH * 13 + game.values.selectedSlot],
            card(GetParam().suggested));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SuggestCard, ::testing::Values(
    SuggestCase{"LeadFromTheLongerSuit", true,
                {{"SA", 3}, {"S4", 1}, {"HA", 3}, {"H5", 1}, {"H4", 1}, {"H3", 1}}, "HA"},
    SuggestCase{"EqualLengthsGoToTheSuitShownFirst", true,
                {{"SA", 3}, {"S4", 1}, {"HA", 3}, {"H5", 1}}, "SA"},
    SuggestCase{"ClubsAreShownBeforeDiamonds", true,
                {{"DA", 2}, {"D4", 1}, {"CA", 2}, {"C5", 1}}, "CA"},
    SuggestCase{"RankBeatsSuit", true,
                {{"SK", 2}, {"S9", 1}, {"CA", 2}, {"HQ", 2}}, "CA"},
    SuggestCase{"FollowWithTheLowest", false,
                {{"HK", 1}, {"H5", 2}, {"H2", 2}, {"SA", -1}, {"S2", -1}}, "H2"},
    SuggestCase{"DiscardFromTheLongerSuit", false,
                {{"DA", 0}, {"D3", 1}, {"C9", 0}, {"C3", 1}, {"C2", 0}}, "C3"}),
    [](const ::testing::TestParamInfo<SuggestCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(SuggestCardWithoutValues, HighlightsNothingUntilTheValuesAreComplete) {
  CountingGame session;
  Game& game = session.game;
  showSouthToMove(game, {{"SA", 1}, {"S2", 0}}, true);
  game.engine.valuesReady[ROW] = 0;
  game.engine.cardValues[ROW][card("S2")] = 0;  // not computed yet
  computeDisplayValues(game);
  EXPECT_EQ(game.values.bestValue, -1);
  EXPECT_EQ(game.values.slotValues[0], 1) << "what is known shows already";
  EXPECT_EQ(game.values.slotValues[2], -1) << "an empty slot";
  // A stale selection, so the -1 below shows that suggestCard clears it rather than leaves it
  // alone.
  game.values.selectedSlot = 0;
  suggestCard(game);
  EXPECT_EQ(game.values.selectedSlot, -1);

  game.engine.valuesReady[ROW] = 1;
  // The values are complete and bestValue is 1, yet with no card remaining nothing may be
  // highlighted.
  for (SuitMask& suit : game.board.remaining) suit = 0;  // as after the last card
  computeDisplayValues(game);
  EXPECT_EQ(game.values.bestValue, 1);
  suggestCard(game);
  EXPECT_EQ(game.values.selectedSlot, -1);
}

// A complete row whose values are all -1 gives 0, which leaves -1 to mean that the values are
// still pending.
TEST(BestValue, IsAtLeastZeroOnceComplete) {
  CountingGame session;
  Game& game = session.game;
  showSouthToMove(game, {{"SA", -1}}, false);
  computeDisplayValues(game);
  EXPECT_EQ(game.values.bestValue, 0);
}

TEST(ContractLevels, ReadTheRowOfTheOpeningLeaderOnceTheTableIsComplete) {
  CountingGame session;
  Game& game = session.game;
  game.play.playIndex = -1;
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    for (Seat leader = 0; leader < 4; ++leader)
      game.engine.contractTable[strain][leader] = (strain + leader) % 8;
  // The numbers are in the table but contractTableReady is not set, so each level has to stay -1.
  computeDisplayValues(game);
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    for (Seat declarer = 0; declarer < 4; ++declarer)
      EXPECT_EQ(game.values.contractLevels[strain][declarer], -1);

  game.engine.contractTableReady = 1;
  computeDisplayValues(game);
  // The leader sits after the declarer, and a level is 7 less the leader's tricks: an entry of 3
  // leaves the declarer 10 of 13 tricks, which is level 4, and an entry of 7 gives level 0.
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    for (Seat declarer = 0; declarer < 4; ++declarer)
      EXPECT_EQ(game.values.contractLevels[strain][declarer], 7 - (strain + nextSeat(declarer)) % 8)
          << "strain " << strain << " declarer " << declarer;

  // With playIndex at -1 suggestCard selects a contract rather than a card; both fields start at
  // -1 to show that it made the choice.
  game.values.selectedSeat = game.values.selectedStrain = -1;
  suggestCard(game);
  EXPECT_EQ(game.values.selectedSeat, SOUTH);
  EXPECT_EQ(game.values.selectedStrain, SPADES);
}

}  // namespace
}  // namespace tricklet
