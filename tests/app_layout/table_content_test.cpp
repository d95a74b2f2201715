/*
 * Checks what the table window shows for a given game, without any window: colours and levels of
 * the contract boxes, value circles, trick totals, the trick on the table, seat labels, the
 * contract in play, par and the buttons. Most tests set by hand just those game fields that the
 * tested function reads, then compare the returned look or text. The partial deal and button tests
 * start a real deal through the table fixture instead. In several fields -1 stands for a result
 * that is not known yet, which is kept apart from 0.
 */
#include "app/table_content.h"

#include <gtest/gtest.h>

#include "table_fixtures.h"

namespace tricklet {
namespace {

// A full deal whose contract table is known: only the fields the looks read.
Game& fullDealWithLevels(Game& game) {
  game.board.cardsPerHand = 13;
  for (auto& strainLevels : game.values.contractLevels)
    for (int& level : strainLevels) level = 3;
  // Two exceptions among the 3s: 0 is a known result where no level can be made, -1 is a cell
  // whose result is still missing.
  game.values.contractLevels[HEARTS][SOUTH] = 0;
  game.values.contractLevels[CLUBS][EAST] = -1;
  return game;
}

TEST(ContractLooks, FullDealCellsShowPendingMadeAndFailedLevels) {
  Game game;
  fullDealWithLevels(game);
  struct Case {
    Strain strain;
    Seat seat;
    CellColour colour;
    int level;
    bool ring;
  };
  const Case cases[] = {
      {SPADES, WEST, CellColour::BEST, 3, false},
      {HEARTS, SOUTH, CellColour::WORSE, 0, true},
      {CLUBS, EAST, CellColour::PENDING, -1, false},
  };
  for (const Case& c : cases) {
    const ContractBoxLook look = contractCellLook(game, c.strain, c.seat);
    EXPECT_EQ(look.colour, c.colour) << c.strain << c.seat;
    EXPECT_EQ(look.level, c.level);
    EXPECT_EQ(look.ringRedSymbol, c.ring);
  }
}

TEST(ContractLooks, RecordedContractComparesTheRecordedLevelWithTheTable) {
  Game game;
  fullDealWithLevels(game);
  game.recorded.recordedDeclarer = SOUTH;
  game.recorded.recordedStrain = SPADES;
  struct Case {
    int recordedLevel;
    int madeLevel;
    CellColour colour;
    int shownLevel;
  };
  // The colour compares recorded with made, while the number shown is always the recorded one.
  // Recorded 4 against 3 made is worse; 3 or 2 against 3 is best; a made level of -1 is pending.
  // Without a recorded level the box is neutral, even though 3 is known.
  const Case cases[] = {
      {4, 3, CellColour::WORSE, 4},    {3, 3, CellColour::BEST, 3},    {2, 3, CellColour::BEST, 2},
      {4, -1, CellColour::PENDING, 4}, {0, 3, CellColour::NEUTRAL, 0},  // no level recorded
  };
  for (const Case& c : cases) {
    game.recorded.recordedLevel = c.recordedLevel;
    game.values.contractLevels[SPADES][SOUTH] = c.madeLevel;
    const ContractBoxLook look = recordedContractLook(game);
    EXPECT_EQ(look.colour, c.colour) << c.recordedLevel << " vs " << c.madeLevel;
    EXPECT_EQ(look.level, c.shownLevel);
    // The recorded strain here is spades, so the flag follows the colour alone; whether a ring
    // appears is settled at drawing.
    EXPECT_EQ(look.ringRedSymbol, c.colour == CellColour::WORSE);  // drawn for red suits only
  }
}

TEST(ContractLooks, PartialDealsAreGreyWithoutNumbers) {
  fixtures::TableGame table;
  table.startTable(fixtures::threeCardDeal(), NORTH, NOTRUMP);
  // Includes the recorded strain: in a partial deal it gets no colour of its own.
  for (Strain strain = 0; strain <= NOTRUMP; ++strain) {
    const ContractBoxLook look = contractCellLook(table.game, strain, WEST);
    EXPECT_EQ(look.colour, CellColour::NEUTRAL);
    EXPECT_EQ(look.level, 0);
    EXPECT_FALSE(look.ringRedSymbol);
  }
  EXPECT_EQ(recordedContractLook(table.game).colour, CellColour::NEUTRAL);
}

TEST(ValueLooks, PendingBestAndWorseCircles) {
  Game game;
  // The missing best value decides: slot 0 already has its 4, but there is nothing to compare it
  // with.
  game.values.bestValue = -1;
  game.values.slotValues[0] = 4;
  EXPECT_EQ(valueCircleColour(game, 0), CellColour::PENDING);
  game.values.bestValue = 4;
  game.values.slotValues[1] = 3;
  EXPECT_EQ(valueCircleColour(game, 0), CellColour::BEST);
  EXPECT_EQ(valueCircleColour(game, 1), CellColour::WORSE);
}

TEST(ValueLooks, ValuesAreOneOrTwoDigitsAndPendingIsAQuestionMark) {
  const std::pair<int, std::wstring> cases[] = {
      {-1, L"?"}, {0, L"0"}, {9, L"9"}, {10, L"10"}, {13, L"13"}};
  for (const auto& [value, text] : cases) {
    // Room for two digits and the terminator; the return value is the length without the
    // terminator.
    wchar_t buffer[4];
    EXPECT_EQ(formatValue(value, buffer), static_cast<int>(text.size()));
    EXPECT_EQ(std::wstring(buffer), text);
  }
}

TEST(InfoPanel, OptimalResultCountsNorthSouthFirstFromTheSideToMove) {
  Game game;
  game.board.cardsPerHand = 13;
  game.play.trickNumber = 5;
  // Five tricks are complete, so North-South have 5 - 2 = 3; only the East-West count is stored.
  game.play.eastWestTricks = 2;  // North-South won 3
  game.values.bestValue = -1;
  TrickTotals totals{};
  // The forecast needs the best value, but the tricks already won can be told without it.
  EXPECT_FALSE(optimalResult(game, totals));
  EXPECT_EQ(tricksWon(game).northSouth, 3);
  EXPECT_EQ(tricksWon(game).eastWest, 2);

  // The best value belongs to the side to move. South to move: North-South get 3 + 6 = 9 and
  // East-West 2 + 2 = 4. With East to move the same 6 gives East-West 2 + 6 = 8 and North-South 3
  // + 2 = 5. Both add up to 13.
  game.values.bestValue = 6;  // of the 8 tricks left
  game.play.toMove = SOUTH;
  ASSERT_TRUE(optimalResult(game, totals));
  EXPECT_EQ(totals.northSouth, 9);
  EXPECT_EQ(totals.eastWest, 4);
  game.play.toMove = EAST;
  ASSERT_TRUE(optimalResult(game, totals));
  EXPECT_EQ(totals.eastWest, 8);
  EXPECT_EQ(totals.northSouth, 5);
}

TEST(TrickArea, ShowsTheTrickInProgressOrTheLastCompleteOne) {
  Game game;
  EXPECT_EQ(trickOnTable(game).cardCount, 0);
  game.play.tricks[0] = {NORTH, {1, 2, 3, 4}};
  // This trick already has cards in its record, but positionInTrick is still 0, so the function
  // has to show trick 0. It goes by the position, not by the stored cards.
  game.play.tricks[1] = {EAST, {5, 6, NO_CARD, NO_CARD}};
  game.play.trickNumber = 1;
  TrickOnTable trick = trickOnTable(game);
  EXPECT_EQ(trick.leader, NORTH);
  EXPECT_EQ(trick.cardCount, 4);
  EXPECT_EQ(trick.cards[3], 4);
  // Two cards of trick 1 now count as played, so it replaces the complete trick before it.
  game.play.positionInTrick = 2;
  trick = trickOnTable(game);
  EXPECT_EQ(trick.leader, EAST);
  EXPECT_EQ(trick.cardCount, 2);
  EXPECT_EQ(trick.cards[1], 6);
}

TEST(SeatLabels, DealerAndVulnerabilityComeFromTheGamesTags) {
  Game game;
  struct Case {
    const char* dealer;
    const char* vulnerable;
    Seat expectedDealer;
    bool northSouth, eastWest;
  };
  // The dealer's letter is accepted in either case. An unknown dealer gives NO_SEAT and an unknown
  // vulnerability makes neither side vulnerable.
  const Case cases[] = {
      {"E", "NS", EAST, true, false},
      {"w", "All", WEST, true, true},
      {"N", "None", NORTH, false, false},
      {"", "EW", NO_SEAT, false, true},
      {"NE", "both ways", NO_SEAT, false, false},  // neither is a tag's value
  };
  for (const Case& c : cases) {
    game.facts.dealer = c.dealer;
    game.facts.vulnerable = c.vulnerable;
    EXPECT_EQ(gameDealer(game), c.expectedDealer) << c.dealer;
    EXPECT_EQ(isSeatVulnerable(game, NORTH), c.northSouth) << c.vulnerable;
    EXPECT_EQ(isSeatVulnerable(game, SOUTH), c.northSouth) << c.vulnerable;
    EXPECT_EQ(isSeatVulnerable(game, EAST), c.eastWest) << c.vulnerable;
  }
}

// A game in play as the panel reads it: only the fields contractInPlay looks at.
Game& inPlay(Game& game, int cardsPerHand, Seat leader, Strain strain, bool fromTable) {
  game.board.cardsPerHand = cardsPerHand;
  game.play.playIndex = 0;
  game.play.contractFromTable = fromTable ? 1 : 0;
  game.play.tricks[0].leader = leader;
  game.play.strain = strain;
  // Seats run West, North, East, South from 0, so (leader + 3) & 3 is the seat before the leader:
  // East, 2, gives 5 & 3 = 1, North. For an end position the leader itself is stored here, and a
  // typed contract stores no declarer.
  game.play.declarer = fromTable ? (cardsPerHand == 13 ? (leader + 3) & 3 : leader) : NO_SEAT;
  game.recorded.recordedDeclarer = NO_SEAT;
  return game;
}

TEST(InfoPanel, NamesTheContractInPlayAndItsDeclarer) {
  struct Case {
    const char* name;
    int cardsPerHand;
    Seat leader;
    Strain strain;
    bool fromTable;
    Seat recordedDeclarer;  // with strain the recorded contract, or NO_SEAT
    const char* contractTag;
    std::string text;
    Seat declarer;
  };
  // With a recorded declarer the tag supplies level and doubling, in either case of letters.
  // Otherwise the declarer is the seat before the leader, also in an end position where the stored
  // declarer is the leader. Only a full deal's table choice takes its level from the table: East
  // leads hearts, North makes 3, hence 3H. Level 0 leaves the strain alone, and so does the typed
  // notrump contract although its table entry is 3.
  const Case cases[] = {
      {"the recorded contract, doubled", 13, SOUTH, SPADES, true, EAST, "4SX", "4SX", EAST},
      {"a table choice takes the level made", 13, EAST, HEARTS, true, NO_SEAT, "", "3H", NORTH},
      {"a table choice that makes nothing", 13, WEST, CLUBS, true, NO_SEAT, "", "C", SOUTH},
      {"a recorded end position", 6, EAST, NOTRUMP, true, NORTH, "3nt", "3NT", NORTH},
      {"an end position's chosen leader", 6, EAST, NOTRUMP, true, NO_SEAT, "", "NT", NORTH},
      {"a typed contract names its leader's right", 13, WEST, NOTRUMP, false, NO_SEAT, "", "NT",
       SOUTH},
  };
  for (const Case& c : cases) {
    Game game;
    fullDealWithLevels(game);
    game.values.contractLevels[HEARTS][NORTH] = 3;
    game.values.contractLevels[CLUBS][SOUTH] = 0;
    inPlay(game, c.cardsPerHand, c.leader, c.strain, c.fromTable);
    game.recorded.recordedDeclarer = c.recordedDeclarer;
    game.recorded.recordedStrain = c.strain;
    game.facts.contract = c.contractTag;
    ContractShown shown{};
    ASSERT_TRUE(contractInPlay(game, shown)) << c.name;
    EXPECT_EQ(contractName(shown.level, shown.strain, shown.doubling), c.text) << c.name;
    EXPECT_EQ(shown.declarer, c.declarer) << c.name;
  }
  Game table;
  table.board.cardsPerHand = 13;
  // A deal is present, so the index of -1 is the one reason for the refusal.
  table.play.playIndex = -1;
  ContractShown shown{};
  EXPECT_FALSE(contractInPlay(table, shown)) << "no contract while the table is shown";
}

TEST(InfoPanel, ParAndTricksComeFromTheExactTable) {
  Game game;
  // The exact table holds the tricks of the leader's side, indexed by strain and leader. A
  // declarer's tricks are 13 minus the entry of the seat that leads against it: 13 - 7 = 6 in
  // general, 13 - 3 = 10 for the two spade entries.
  game.board.cardsPerHand = 13;
  // Six tricks for everybody everywhere, except North-South's ten in spades.
  for (auto& strainRow : game.engine.contractTable)
    for (std::atomic<int>& leaderSide : strainRow) leaderSide = 7;
  game.engine.contractTable[SPADES][EAST] = 3;  // North declares, East leads
  game.engine.contractTable[SPADES][WEST] = 3;  // South declares, West leads
  ParResult par;
  game.facts.dealer = "N";
  game.facts.vulnerable = "None";
  EXPECT_FALSE(gamePar(game, par)) << "the table is not complete";
  // -1 because the ready flag is not set, although the entry itself is already filled in.
  EXPECT_EQ(declarerTricks(game, SPADES, NORTH), -1);

  game.engine.contractTableReady = 1;
  EXPECT_EQ(declarerTricks(game, SPADES, NORTH), 10);
  EXPECT_EQ(declarerTricks(game, HEARTS, WEST), 6);
  ASSERT_TRUE(gamePar(game, par));
  // Four spades making ten: 4 x 30 = 120 plus the game bonus of 300 is 420, or 620 with the
  // vulnerable bonus of 500. East-West would go five down at the five level, doubled for 1100, so
  // bidding on does not pay for them.
  EXPECT_EQ(optimumScoreText(par), "NS 420");
  EXPECT_EQ(parContractText(par), "NS 4S");
  game.facts.vulnerable = "NS";
  ASSERT_TRUE(gamePar(game, par));
  EXPECT_EQ(optimumScoreText(par), "NS 620");

  game.facts.vulnerable = "";
  EXPECT_FALSE(gamePar(game, par)) << "no vulnerability";
  game.facts.vulnerable = "All";
  game.facts.dealer = "";
  EXPECT_FALSE(gamePar(game, par)) << "no dealer";
  game.facts.dealer = "S";
  // Dealer and vulnerability are both valid again, so only the hand size can make this call fail.
  game.board.cardsPerHand = 6;
  EXPECT_FALSE(gamePar(game, par)) << "an end position has no par";
}

TEST(Buttons, OnlyThoseWhoseCommandCanActAreEnabled) {
  fixtures::TableGame table;
  Game& game = table.game;
  EXPECT_TRUE(buttonCanAct(game, 0) && buttonCanAct(game, 1)) << "New and Load always";
  for (int button = 2; button < BUTTON_COUNT; ++button)
    EXPECT_FALSE(buttonCanAct(game, button)) << "no deal: " << button;
  table.startTable(fixtures::threeCardDeal(), NORTH, NOTRUMP);
  // Entry i belongs to button i + 2, as New and Load take 0 and 1. No card has been played yet, so
  // there is nothing to step through.
  const bool inTable[4] = {false, false, false, true};  // Back, Forward, To Start, Replay
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buttonCanAct(game, i + 2), inTable[i]) << i;
}

}  // namespace
}  // namespace tricklet
