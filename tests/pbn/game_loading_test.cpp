/*
 * Loads single games from PBN text and checks the RecordedDeal that comes back: the cards, the
 * contract, the play and the tags that name the game. Most tests pass text in memory through
 * loadText, while the last one scans fixture files and loads each game at its row's offset with
 * the same reader. A load either fills the deal and succeeds, or fails and leaves the caller's
 * deal as it was. The code is then 0 for an unusable game and otherwise that of the failed read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pbn/game_list.h"
#include "pbn/game_tags.h"
#include "pbn_test_support.h"

namespace tricklet {
namespace {

// North's hand comes first and the others follow clockwise, each as spades, hearts, diamonds and
// clubs. North holds the four top spades, East the clubs, South the diamonds and West the hearts,
// which helps in following the play tests.
const std::string DEAL_TAG =
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n";
// Four cards a hand, starting with South; an empty suit leaves its dots side by side. The spade
// ace is South's here and North's in DEAL_TAG, so its owner tells which deal was read.
const std::string PARTIAL_DEAL_TAG = "[Deal \"S:AK.Q.J. T9..8.7 .AK.Q.J 2.3.4.5\"]\n";

struct Load {
  bool loaded;
  int failure;
  RecordedDeal deal;
};

// A recognisable deal, to see that a failed load leaves it untouched.
RecordedDeal untouchedDeal() {
  RecordedDeal deal{};
  deal.owners.fill(7);
  // No hand has 77 cards and no card has the index 77, so a load that wrote here would show.
  deal.handSize = 77;
  deal.declarer = 7;
  std::fill(deal.play, deal.play + 52, 77);
  return deal;
}

// The offset is the byte position in the text at which the game starts. The deal goes in with its
// marker values, so a test can compare it after a failure.
Load loadText(const std::string& text, int offset = 0) {
  MemoryPbn pbn(text);
  Load load{false, -1, untouchedDeal()};
  load.loaded = loadPbnGame(pbn.reader, offset, load.deal, load.failure);
  return load;
}

struct ContractCase {
  const char* name;
  std::string tags;
  Seat declarer;
  Strain strain;
  int level;
};

class ContractTags : public ::testing::TestWithParam<ContractCase> {};

// The game loads in every case; only the contract may be missing. It counts when both the declarer
// and the contract are usable, in whichever order their tags stand. Otherwise the declarer is
// NO_SEAT, and strain and level are 0.
TEST_P(ContractTags, GiveTheRecordedContract) {
  const Load load = loadText(DEAL_TAG + GetParam().tags);
  ASSERT_TRUE(load.loaded);
  EXPECT_EQ(load.failure, 0);
  EXPECT_EQ(load.deal.handSize, 13);
  EXPECT_EQ(load.deal.declarer, GetParam().declarer);
  EXPECT_EQ(load.deal.strain, GetParam().strain);
  EXPECT_EQ(load.deal.level, GetParam().level);
}

// "4HX" gives level 4 in hearts, the doubling being left out, and "S" alone gives spades at level
// 0. "8S" is beyond the highest level, 7, and voids the whole contract instead of losing just its
// level. The first tag of a name decides even when it is unusable: "X" followed by "S" gives no
// declarer.
INSTANTIATE_TEST_SUITE_P(
    Rules, ContractTags,
    ::testing::Values(
        ContractCase{"Doubled", "[Declarer \"S\"]\n[Contract \"4HX\"]\n", SOUTH, HEARTS, 4},
        ContractCase{"Redoubled", "[Contract \"4HXX\"]\n[Declarer \"S\"]\n", SOUTH, HEARTS, 4},
        ContractCase{"LowerCase", "[Declarer \"s\"]\n[Contract \"4hx\"]\n", SOUTH, HEARTS, 4},
        ContractCase{"IrregularDeclarer", "[Declarer \"^E\"]\n[Contract \"7NT\"]\n", EAST, NOTRUMP,
                     7},
        ContractCase{"StrainWithoutLevel", "[Declarer \"W\"]\n[Contract \"S\"]\n", WEST, SPADES, 0},
        ContractCase{"NotrumpWithoutLevel", "[Declarer \"N\"]\n[Contract \"NT\"]\n", NORTH, NOTRUMP,
                     0},
        ContractCase{"Pass", "[Declarer \"\"]\n[Contract \"Pass\"]\n", NO_SEAT, 0, 0},
        ContractCase{"EmptyContract", "[Declarer \"N\"]\n[Contract \"\"]\n", NO_SEAT, 0, 0},
        ContractCase{"NoContract", "[Declarer \"N\"]\n", NO_SEAT, 0, 0},
        ContractCase{"NoDeclarer", "[Contract \"3NT\"]\n", NO_SEAT, 0, 0},
        ContractCase{"EmptyDeclarer", "[Declarer \"\"]\n[Contract \"3NT\"]\n", NO_SEAT, 0, 0},
        ContractCase{"LevelEight", "[Declarer \"N\"]\n[Contract \"8S\"]\n", NO_SEAT, 0, 0},
        ContractCase{"LevelAlone", "[Declarer \"N\"]\n[Contract \"4\"]\n", NO_SEAT, 0, 0},
        ContractCase{"TwoLetterDeclarer", "[Declarer \"NS\"]\n[Contract \"4S\"]\n", NO_SEAT, 0, 0},
        ContractCase{"FirstDeclarerDecides",
                     "[Declarer \"E\"]\n[Declarer \"S\"]\n[Contract \"2D\"]\n", EAST, DIAMONDS, 2},
        ContractCase{"FirstContractDecides",
                     "[Declarer \"E\"]\n[Contract \"2D\"]\n[Contract \"3C\"]\n", EAST, DIAMONDS, 2},
        ContractCase{"UnusableFirstDeclarerDecides",
                     "[Declarer \"X\"]\n[Declarer \"S\"]\n[Contract \"2D\"]\n", NO_SEAT, 0, 0},
        ContractCase{"UnusableFirstContractDecides",
                     "[Declarer \"S\"]\n[Contract \"Pass\"]\n[Contract \"2D\"]\n", NO_SEAT, 0, 0},
        ContractCase{"TagNamesAreCaseSensitive", "[declarer \"S\"]\n[Contract \"2D\"]\n", NO_SEAT,
                     0, 0}),
    [](const ::testing::TestParamInfo<ContractCase>& param) {
      return std::string(param.param.name);
    });

// With four cards a hand the level is dropped, while declarer and strain stay, as they still
// settle who leads and what is trumps.
TEST(LoadPbnGame, PartialDealKeepsTheDeclarerButNoLevel) {
  const Load load = loadText(PARTIAL_DEAL_TAG + "[Declarer \"N\"]\n[Contract \"3NT\"]\n");
  ASSERT_TRUE(load.loaded);
  EXPECT_EQ(load.deal.handSize, 4);
  EXPECT_EQ(load.deal.declarer, NORTH);
  EXPECT_EQ(load.deal.strain, NOTRUMP);
  EXPECT_EQ(load.deal.level, 0);
  EXPECT_EQ(load.deal.owners[cardOf(SPADES, ACE)], SOUTH);
}

// As in the game list, the first value of a tag in a game wins; later Deal tags are not read.
TEST(LoadPbnGame, TheFirstDealTagWins) {
  // One later deal is valid and the other is not; neither may replace the first or make the load
  // fail.
  for (const std::string& later : {PARTIAL_DEAL_TAG, std::string("[Deal \"N:- - - -\"]\n")}) {
    const Load load = loadText(DEAL_TAG + later);
    ASSERT_TRUE(load.loaded) << later;
    EXPECT_EQ(load.deal.handSize, 13);
    // The spade five is South's in DEAL_TAG and missing from the partial deal, so having an owner
    // proves that the first tag was used.
    EXPECT_NE(load.deal.owners[cardOf(SPADES, 5)], NO_SEAT);
  }
}

TEST(LoadPbnGame, KeepsTheTagsThatNameTheGameAndItsPlayers) {
  // The Deal tag stands last, so these tags have to be kept before it is known whether the game
  // has a usable deal.
  const Load load = loadText(
      "[Board \"7\"]\n[West \"Ann\"]\n[North \"#\"]\n[South \"Sue\"]\n[South \"Sam\"]\n"
      "[Dealer \"E\"]\n[Vulnerable \"NS\"]\n[Contract \"4SX\"]\n" +
      DEAL_TAG);
  ASSERT_TRUE(load.loaded);
  const GameFacts& facts = load.deal.facts;
  EXPECT_EQ(facts.board, "7");
  EXPECT_EQ(facts.players[WEST], "Ann");
  EXPECT_EQ(facts.players[NORTH], "") << "a value taken from another game";
  EXPECT_EQ(facts.players[EAST], "") << "no tag";
  EXPECT_EQ(facts.players[SOUTH], "Sue") << "the first tag counts";
  EXPECT_EQ(facts.dealer, "E");
  EXPECT_EQ(facts.vulnerable, "NS");
  EXPECT_EQ(facts.contract, "4SX");
}

struct UnusableGame {
  const char* name;
  std::string text;
};

class UnusableGames : public ::testing::TestWithParam<UnusableGame> {};

// Several of these games have a good Deal tag and a fault after it, so the deal may be handed to
// the caller only once the rest of the game has been read.
TEST_P(UnusableGames, FailWithCodeZeroAndChangeNothing) {
  const Load load = loadText(GetParam().text);
  EXPECT_FALSE(load.loaded);
  EXPECT_EQ(load.failure, 0);
  const RecordedDeal untouched = untouchedDeal();
  EXPECT_EQ(load.deal.owners, untouched.owners);
  EXPECT_EQ(load.deal.handSize, untouched.handSize);
  EXPECT_EQ(load.deal.play[0], untouched.play[0]);
}

// The first Deal tag decides here too: a valid one after an invalid one does not rescue the game.
// In the last case the empty line has already ended the game, so the deal behind it belongs to the
// next one.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnusableGames,
    ::testing::Values(
        UnusableGame{"Empty", ""}, UnusableGame{"NoDealTag", "[Event \"x\"]\n[Declarer \"S\"]\n"},
        UnusableGame{"LowerCaseDealTag",
                     "[deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 -\"]\n"},
        UnusableGame{"InvalidDeal", "[Deal \"N:AKQJ\"]\n"},
        UnusableGame{"InvalidDealThenValid", "[Deal \"N:- - - -\"]\n" + DEAL_TAG},
        UnusableGame{"MissingCloseBracket", DEAL_TAG + "[Event \"x\"\n[Site \"y\"]\n"},
        UnusableGame{"MissingValue", DEAL_TAG + "[Event]\n"},
        UnusableGame{"MissingName", DEAL_TAG + "[\"x\"]\n"},
        UnusableGame{"TagCutByTheEnd", DEAL_TAG + "[Event \"x\""},
        UnusableGame{"DealAfterTheEmptyLine", "[Event \"x\"]\n\n" + DEAL_TAG}),
    [](const ::testing::TestParamInfo<UnusableGame>& param) {
      return std::string(param.param.name);
    });

TEST(LoadPbnGame, ReportsAReadFailureWithItsCode) {
  // The failure comes with the first read, or with the second one in the middle of the Deal
  // tag, which must not make the game look unusable.
  const std::string padding(PBN_BUFFER_SIZE - 10, ' ');
  // The padding leaves room for ten bytes of the tag in the first buffer, up to the first card of
  // North's hand. When the second read fails, the value is cut off there and looks like an invalid
  // deal, but the read's own code must come back.
  for (const std::size_t failAt : {std::size_t{0}, std::size_t{PBN_BUFFER_SIZE}}) {
    MemoryPbn pbn(padding + DEAL_TAG);
    pbn.file.failAt(failAt, 23);
    RecordedDeal deal = untouchedDeal();
    int failure = -1;
    EXPECT_FALSE(loadPbnGame(pbn.reader, 0, deal, failure));
    EXPECT_EQ(failure, 23) << failAt;
    EXPECT_EQ(deal.handSize, 77);
  }
}

// The tag's value names the seat whose cards stand in the first column; the other columns follow
// clockwise.
std::string playSection(const char* firstColumn, const std::string& lines) {
  return std::string("[Play \"") + firstColumn + "\"]\n" + lines;
}

// The 52 slots as card names, "-" for an empty slot, up to the last card.
std::string playText(const CardIndex (&play)[52]) {
  int end = 52;
  while (end > 0 && play[end - 1] == NO_CARD) --end;
  std::string text;
  for (int slot = 0; slot < end; ++slot) {
    // Four slots make a trick, so a bar goes before slots 4, 8, 12 and so on.
    if (slot > 0) text += slot % 4 == 0 ? " | " : " ";
    if (play[slot] == NO_CARD) {
      text += "-";
    } else {
      // Suit and rank index these strings directly, which holds only while suits run from spades
      // to clubs and ranks from the two up to the ace.
      text += "SHDC"[suitOf(play[slot])];
      text += "23456789TJQKA"[rankOf(play[slot])];
    }
  }
  return text;
}

TEST(LoadPbnGame, ArrangesThePlayIntoTricksInOrderOfPlay) {
  // South declares spades; the section's columns are West, North, East, South. West wins
  // the first trick, East the second with the club ace, South the third, and West ruffs
  // the fourth.
  const Load load =
      loadText(DEAL_TAG + "[Declarer \"S\"]\n[Contract \"4S\"]\n" +
               playSection("W", "HA H8 H5 H2\nC5 C2 CA C8\nD8 D5 D2 DA\nS2 D6 D3 DK\n*\n"));
  ASSERT_TRUE(load.loaded);
  // West leads the first trick and wins it, so the first two rows stay as written. East's club ace
  // turns the third row to begin at its third column: D8 D5 D2 DA becomes D2 DA D8 D5. South's
  // diamond ace then turns the fourth to begin at its last column: S2 D6 D3 DK becomes DK S2 D6
  // D3.
  EXPECT_EQ(playText(load.deal.play), "HA H8 H5 H2 | C5 C2 CA C8 | D2 DA D8 D5 | DK S2 D6 D3");
}

// A contract without a declarer is no contract. With neither a first leader nor trumps, no row can
// be turned into order of play, so each card stays in its column.
TEST(LoadPbnGame, WithoutAContractKeepsThePlayInColumnOrder) {
  const Load load =
      loadText(DEAL_TAG + "[Contract \"4S\"]\n" + playSection("W", "H4 HT H5 HA\nC5 C2 SQ CA\n"));
  ASSERT_TRUE(load.loaded);
  EXPECT_EQ(load.deal.declarer, NO_SEAT);
  EXPECT_EQ(playText(load.deal.play), "H4 HT H5 HA | C5 C2 SQ CA");
}

struct PlayCase {
  const char* name;
  std::string afterDeal;
  const char* play;
};

class PlaySections : public ::testing::TestWithParam<PlayCase> {};

// A dash, a plus or a word that is no card uses up a slot: "S10 10 SA" puts the ace into the
// third. Annotations, comments and the asterisk use none. A second Play tag goes back to the first
// slot without clearing the others, so "S3" written over "SA S2" leaves "S3 S2".
TEST_P(PlaySections, FillTheSlots) {
  const Load load = loadText(DEAL_TAG + GetParam().afterDeal);
  ASSERT_TRUE(load.loaded);
  EXPECT_EQ(playText(load.deal.play), GetParam().play);
}

// No declarer, so the slots stay in column order.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlaySections,
    ::testing::Values(
        PlayCase{"DashAndPlusLeaveEmptySlots", playSection("N", "SA - + S2\n"), "SA - - S2"},
        PlayCase{"WordsThatAreNotCards", playSection("N", "S10 10 SA\n"), "- - SA"},
        PlayCase{"AnnotationsAreSkipped",
                 playSection("N", "SA! $3 =1= S2 {lead} ^S S3 \"text\" ; note\nS4\n"),
                 "SA S2 S3 S4"},
        PlayCase{"AsteriskDoesNotEndTheSection", playSection("N", "SA * S2\n"), "SA S2"},
        PlayCase{"ATagEndsTheSection", playSection("N", "SA S2\n*\n[Result \"9\"]\nS3 S4\n"),
                 "SA S2"},
        PlayCase{"AnEmptyLineEndsTheGame", playSection("N", "SA S2\n\nS3 S4\n"), "SA S2"},
        PlayCase{"PlayValueNotASeat", playSection("X", "SA S2\n"), ""},
        PlayCase{"PlayValueTooLong", playSection("NE", "SA S2\n"), ""},
        PlayCase{"LaterPlayTagStartsAgain", playSection("N", "SA S2\n") + playSection("E", "S3\n"),
                 "S3 S2"},
        PlayCase{"MoreThan52CardsAreIgnored",
                 playSection("N",
                             [] {
                               std::string lines;
                               // Fourteen rows make 56 cards, and HA is the 57th. The play has 52
                               // slots, so the last row and HA must be dropped and not written
                               // past the array.
                               for (int k = 0; k < 14; ++k) lines += "SA SK SQ SJ\n";
                               return lines + "HA\n";
                             }()),
                 "SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ | "
                 "SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ | "
                 "SA SK SQ SJ | SA SK SQ SJ | SA SK SQ SJ"}),
    [](const ::testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.name); });

TEST(LoadPbnGame, SeeksToTheGamesOffset) {
  const std::string first =
      "[Event \"one\"]\n" + DEAL_TAG + "[Declarer \"N\"]\n[Contract \"1C\"]\n";
  const std::string second = PARTIAL_DEAL_TAG + "[Declarer \"E\"]\n[Contract \"2D\"]\n";
  // The first game ends with a newline and the added "\n" is the empty line, so the second begins
  // one byte after first.size().
  const Load load = loadText(first + "\n" + second, static_cast<int>(first.size() + 1));
  ASSERT_TRUE(load.loaded);
  EXPECT_EQ(load.deal.handSize, 4);
  EXPECT_EQ(load.deal.declarer, EAST);
}

// "#" takes a tag's value from the nearest earlier game that gave it one; with none it is the
// unusable value it always was.
TEST(LoadPbnGame, HashCopiesDealDeclarerAndContractFromEarlierGames) {
  // The loads below pick these games by index. Game 0 has a "#" with nothing before it, game 1
  // holds real values, and game 2 consists of copies only. Games 3 and 4 mix copies with values of
  // their own, so each tag has to be looked up by itself.
  const std::vector<std::string> games = {
      "[Event \"no deal\"]\n[Declarer \"#\"]\n",
      DEAL_TAG + "[Declarer \"E\"]\n[Contract \"2D\"]\n",
      "[Deal \"#\"]\n[Declarer \"#\"]\n[Contract \"#\"]\n",
      PARTIAL_DEAL_TAG + "[Declarer \"#\"]\n[Contract \"3NT\"]\n",
      "[Deal \"#\"]\n[Contract \"#\"]\n[Declarer \"N\"]\n",
  };
  std::string text;
  std::vector<int> offsets;
  for (const std::string& game : games) {
    offsets.push_back(static_cast<int>(text.size()));
    text += game + "\n";
  }
  const Load copied = loadText(text, offsets[2]);
  ASSERT_TRUE(copied.loaded);
  EXPECT_EQ(copied.deal.handSize, 13);
  // North holds this ace only in the full deal, so the cards come from game 1.
  EXPECT_EQ(copied.deal.owners[cardOf(SPADES, ACE)], NORTH);
  EXPECT_EQ(copied.deal.declarer, EAST);
  EXPECT_EQ(copied.deal.strain, DIAMONDS);
  EXPECT_EQ(copied.deal.level, 2);

  // The Declarer "#" before it gave nothing: the value comes from two games back.
  const Load skipping = loadText(text, offsets[3]);
  ASSERT_TRUE(skipping.loaded);
  EXPECT_EQ(skipping.deal.declarer, EAST);
  EXPECT_EQ(skipping.deal.strain, NOTRUMP);

  // Game 4 takes its deal and contract from game 3, the nearest with values of its own, and not
  // from game 1. Its own declarer needs no lookup.
  const Load nearest = loadText(text, offsets[4]);
  ASSERT_TRUE(nearest.loaded);
  EXPECT_EQ(nearest.deal.handSize, 4) << "the nearest earlier deal";
  EXPECT_EQ(nearest.deal.declarer, NORTH);
  EXPECT_EQ(nearest.deal.strain, NOTRUMP);

  // In the first game "#" copies nothing.
  const Load noDeal = loadText("[Deal \"#\"]\n\n" + games[1]);
  // The game after it has a valid deal, but the search goes only backwards.
  EXPECT_FALSE(noDeal.loaded);
  EXPECT_EQ(noDeal.failure, 0);
  for (const char* contractTags :
       {"[Declarer \"#\"]\n[Contract \"4S\"]\n", "[Declarer \"S\"]\n[Contract \"#\"]\n"}) {
    // One "#" without a source is enough to void the contract, even with a full game behind it.
    // The deal is the game's own, so the load succeeds.
    const Load load = loadText(DEAL_TAG + contractTags + "\n" + games[1]);
    ASSERT_TRUE(load.loaded) << contractTags;
    EXPECT_EQ(load.deal.declarer, NO_SEAT) << contractTags;
  }
}

// Every arranged trick is four cards of four seats in clockwise order, the first led by the
// seat after the declarer.
void expectTricksInOrderOfPlay(const RecordedDeal& deal, const std::string& where) {
  for (int trick = 0; trick < 13; ++trick) {
    const CardIndex* cards = deal.play + 4 * trick;
    // An empty first slot means that no further trick was led.
    if (cards[0] == NO_CARD) break;
    // The leader is read from the deal, as the holder of the trick's first card, so the check does
    // not depend on how the columns were arranged.
    const Seat leader = deal.owners[cards[0]];
    if (trick == 0) {
      EXPECT_EQ(leader, nextSeat(deal.declarer)) << where;
    }
    for (int k = 1; k < 4; ++k)
      if (cards[k] != NO_CARD) {
        // The mask wraps round the table: after a leader with seat 3, the next card belongs to
        // seat 0. Empty slots in an unfinished trick are passed over.
        EXPECT_EQ(deal.owners[cards[k]], (leader + k) & 3) << where << " trick " << trick;
      }
  }
}

struct ExpectedGame {
  Seat declarer;
  Strain strain;
  int level;
  // Counts filled slots, so play that stops early shows: 44 cards are eleven tricks, and 23 are
  // five tricks and three cards.
  int cardsPlayed;
};

TEST(LoadPbnGame, LoadsEveryGameOfTournamentFiles) {
  const struct {
    const char* file;
    std::vector<ExpectedGame> games;
  } files[] = {
      {"club_pairs.pbn",
       {{SOUTH, HEARTS, 4, 52}, {WEST, NOTRUMP, 3, 44}, {NO_SEAT, 0, 0, 0}, {EAST, SPADES, 2, 52}}},
      {"teams_match.pbn",
       {{NORTH, SPADES, 6, 52}, {SOUTH, SPADES, 4, 23}, {WEST, DIAMONDS, 5, 52}}},
  };
  for (const auto& file : files) {
    PbnReader reader;
    GameRowCollector rows;
    int failure = -1;
    ASSERT_TRUE(scanPbnFile(reader, fixturePath(file.file).c_str(), rows, failure)) << failure;
    ASSERT_EQ(rows.rows.size(), file.games.size()) << file.file;
    for (std::size_t game = 0; game < rows.rows.size(); ++game) {
      const std::string where = std::string(file.file) + " game " + std::to_string(game + 1);
      RecordedDeal deal{};
      // The reader is still open from the scan, and each load moves it to the game's row offset.
      ASSERT_TRUE(loadPbnGame(reader, rows.rows[game].position, deal, failure)) << where;
      const ExpectedGame& expected = file.games[game];
      EXPECT_EQ(deal.handSize, 13) << where;
      EXPECT_EQ(deal.declarer, expected.declarer) << where;
      EXPECT_EQ(deal.strain, expected.strain) << where;
      EXPECT_EQ(deal.level, expected.level) << where;
      EXPECT_EQ(52 - std::count(deal.play, deal.play + 52, NO_CARD), expected.cardsPlayed) << where;
      // Without a declarer there is no first leader to compare with, and the play keeps its column
      // order.
      if (deal.declarer != NO_SEAT) expectTricksInOrderOfPlay(deal, where);
    }
  }
}

}  // namespace
}  // namespace tricklet
