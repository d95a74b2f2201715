/*
 * Checks how PBN text becomes the rows of a game list, from the small helpers that store tags and
 * compose descriptions up to scans of whole files. Most scans go through scanText, which reads
 * from memory and hands back the result, the failure code and the rows together. A failed scan
 * leaves no rows. Its code is 0 when the text itself is unusable and otherwise names the failed
 * open, read or row.
 */
#include "pbn/game_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "deal/cards.h"
#include "pbn_test_support.h"
#include "resources/resource_ids.h"

namespace tricklet {
namespace {

// Ends with its own newline, so one more "\n" after it makes the empty line that separates two
// games. The offsets computed below count both.
const std::string DEAL_TAG =
    "[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n";

struct Scan {
  bool scanned;
  int failure;
  std::vector<GameRowCollector::Row> rows;
};

// Runs one scan over text in memory. The rows are copied into the result because the reader and
// the collector end with this call.
Scan scanText(const std::string& text) {
  MemoryPbn pbn(text);
  GameRowCollector collector;
  // The code starts at -1, so a test that expects 0 also proves that the scan wrote it.
  Scan scan{false, -1, {}};
  scan.scanned = scanPbnGames(pbn.reader, collector, scan.failure);
  scan.rows = collector.rows;
  return scan;
}

std::vector<std::string> descriptions(const Scan& scan) {
  std::vector<std::string> texts;
  for (const auto& row : scan.rows) texts.push_back(row.description);
  return texts;
}

// A plain value is stored unless the game has already set the tag. "##" is stripped and marks the
// rest as carried on to later games. A lone "#" keeps the text that is there and turns Absent into
// Set, but leaves Carried as it is. Other text after a single "#" changes nothing, while an empty
// value counts as a value and clears the text.
TEST(StoreTagValue, FollowsTheHashRules) {
  const struct {
    TagState before;
    const char* value;
    TagState after;
    const char* text;
  } cases[] = {
      {TagState::Absent, "Pairs", TagState::Set, "Pairs"},
      {TagState::Set, "Teams", TagState::Set, "old"},  // the first value in a game wins
      {TagState::Carried, "Teams", TagState::Set, "Teams"},
      {TagState::Absent, "##Club Night", TagState::Carried, "Club Night"},
      {TagState::Carried, "##Other", TagState::Carried, "Other"},
      {TagState::Absent, "#", TagState::Set, "old"},  // repeats an earlier game's value
      {TagState::Carried, "#", TagState::Carried, "old"},
      {TagState::Absent, "#x", TagState::Absent, "old"},
      {TagState::Absent, "", TagState::Set, ""},
  };
  for (const auto& entry : cases) {
    TagState state = entry.before;
    // Every case begins with the same text, so "old" in a result means that the value was not
    // copied.
    char text[PBN_TEXT_SIZE] = "old";
    storeTagValue(state, entry.value, text);
    EXPECT_EQ(state, entry.after) << entry.value;
    EXPECT_STREQ(text, entry.text) << entry.value;
  }
}

// The form is fixed at ten characters with dots in the fifth and eighth place. "1999.5.12" is one
// short and "1999.05.120" one too long.
TEST(IsPbnDate, TakesDigitsAndQuestionMarksInPlace) {
  for (const char* date : {"1999.05.12", "1999.05.??", "????.??.??"}) EXPECT_TRUE(isPbnDate(date));
  for (const char* date : {"May 1999", "1999.5.12", "1999.05.120", "1999-05-12", "", "1999.05.1"})
    EXPECT_FALSE(isPbnDate(date)) << date;
}

// The capacity counts characters still allowed, without the closing zero: "abc" brings 5 down to
// 2, so only "de" of "defg" fits, and the five characters take six bytes. The returned pointer
// stands on the zero, where the next call goes on.
TEST(AppendBounded, CopiesWhileCapacityLasts) {
  char text[8];
  int capacity = 5;
  char* end = appendBounded(text, "abc", capacity);
  EXPECT_EQ(capacity, 2);
  end = appendBounded(end, "defg", capacity);
  EXPECT_STREQ(text, "abcde");
  EXPECT_EQ(end, text + 5);
  EXPECT_EQ(capacity, 0);
  EXPECT_EQ(appendBounded(end, "x", capacity), end);
  EXPECT_STREQ(text, "abcde");
}

// Builds a summary in which just the listed tags are Set. Each value must fit its field together
// with its zero, since strcpy does not check.
GameSummary summaryWith(std::initializer_list<std::pair<SummaryTag, const char*>> tags) {
  GameSummary summary{};
  // SummaryTag values index this table, so its order has to follow the enumeration.
  char* const texts[SUMMARY_TAG_COUNT] = {summary.description, summary.event, summary.site,
                                          summary.date,        summary.board, summary.west,
                                          summary.north,       summary.east,  summary.south};
  for (const auto& [tag, value] : tags) {
    summary.tagStates[tag] = TagState::Set;
    std::strcpy(texts[tag], value);
  }
  return summary;
}

// Date and board appear only when well formed: "May 1999" and "12a" both drop out and leave
// "Pairs" alone. The event is preferred to the description, an empty event gives way to it, and
// with neither the placeholder stands in.
TEST(ComposeGameDescription, JoinsDateSiteBoardAndEvent) {
  const struct {
    GameSummary summary;
    const char* description;
  } cases[] = {
      {summaryWith(
           {{DATE_TAG, "1999.05.12"}, {SITE_TAG, "Hall"}, {BOARD_TAG, "7"}, {EVENT_TAG, "Pairs"}}),
       "1999.05.12 Hall 7: Pairs"},
      {summaryWith({{DATE_TAG, "May 1999"}, {BOARD_TAG, "12a"}, {EVENT_TAG, "Pairs"}}), "Pairs"},
      {summaryWith({{DATE_TAG, "1999.05.??"}, {BOARD_TAG, "12"}}),
       "1999.05.?? 12: (No Description)"},
      {summaryWith({{DESCRIPTION_TAG, "Hand of the week"}}), "Hand of the week"},
      {summaryWith({{DESCRIPTION_TAG, "Hand"}, {EVENT_TAG, "Pairs"}}), "Pairs"},
      {summaryWith({{EVENT_TAG, ""}, {DESCRIPTION_TAG, "Hand"}, {SITE_TAG, ""}}), "Hand"},
      {summaryWith({}), "(No Description)"},
  };
  for (const auto& entry : cases) {
    char description[PBN_TEXT_SIZE];
    composeGameDescription(entry.summary, description);
    EXPECT_STREQ(description, entry.description);
  }
}

TEST(ComposeGameDescription, CutsTheTextAt255Bytes) {
  const std::string site(200, 's'), event(200, 'e');
  GameSummary summary =
      summaryWith({{DATE_TAG, "2024.01.01"}, {SITE_TAG, site.c_str()}, {EVENT_TAG, event.c_str()}});
  char description[PBN_TEXT_SIZE];
  composeGameDescription(summary, description);
  // Uncut, the text would have 10 + 1 + 200 + 1 + 200 = 412 bytes. The first 255 hold the date,
  // the site and 43 bytes of the event.
  EXPECT_EQ(std::string(description), ("2024.01.01 " + site + " " + event).substr(0, 255));
}

TEST(ScanPbnGames, ListsGamesWithADealInFileOrderWithTheirOffsets) {
  // The empty line at the end closes the header, so the first game starts right after it.
  const std::string header = "% PBN 2.1\n% EXPORT\n\n";
  const std::string game1 = "[Event \"A\"]\n" + DEAL_TAG;
  // Gets no row, yet its "##" values must reach game2, which has neither an event nor a site of
  // its own.
  const std::string noDeal = "[Event \"##Club Night\"]\n[Site \"##Hall\"]\n";
  const std::string game2 = DEAL_TAG + "[North \"Nora\"]\n";
  const std::string game3 =
      "[Event \"B\"]\n[Event \"C\"]\n[Site \"Lounge\"]\n[Board \"12a\"]\n" + DEAL_TAG;
  // The "#" brings back "B". The site "Lounge" was a plain value and does not carry over, so the
  // description is "B" alone.
  const std::string game4 = "[Event \"#\"]\n" + DEAL_TAG;
  const Scan scan =
      scanText(header + game1 + "\n" + noDeal + "\n" + game2 + "\n" + game3 + "\n" + game4);
  ASSERT_TRUE(scan.scanned);
  EXPECT_EQ(scan.failure, 0);
  EXPECT_EQ(descriptions(scan), (std::vector<std::string>{"A", "Hall Club Night", "Lounge B", "B"}))
      << "## carries from a game without a deal until a plain value; the first Event of a game "
         "wins; # repeats the last Event text";
  ASSERT_EQ(scan.rows.size(), 4u);
  // Each game is followed by one "\n" more, hence the + 1 for each. The second step also passes
  // over noDeal, which takes up bytes but has no row.
  int offset = static_cast<int>(header.size());
  EXPECT_EQ(scan.rows[0].position, offset);
  offset += static_cast<int>(game1.size() + 1 + noDeal.size() + 1);
  EXPECT_EQ(scan.rows[1].position, offset);
  offset += static_cast<int>(game2.size() + 1);
  EXPECT_EQ(scan.rows[2].position, offset);
  EXPECT_EQ(scan.rows[1].names[NORTH], "Nora");
  EXPECT_EQ(scan.rows[2].names[NORTH], "") << "names do not carry without ##";
  EXPECT_EQ(scan.rows[1].board, "");
  EXPECT_EQ(scan.rows[2].board, "12a") << "the board as written, which the description leaves out";
}

TEST(ScanPbnGames, TheFirstGameStartsAtOffsetZero) {
  const Scan scan = scanText(DEAL_TAG + "\n\n\n" + DEAL_TAG);
  ASSERT_TRUE(scan.scanned);
  ASSERT_EQ(scan.rows.size(), 2u);
  EXPECT_EQ(scan.rows[0].position, 0);
  // Each empty line starts the next game anew; the last one is where the game begins.
  EXPECT_EQ(scan.rows[1].position, static_cast<int>(DEAL_TAG.size() + 3));
}

// The deal, the contract and the open comment are all unusable, but a scan does not look into
// them. A listed game can therefore still fail to load.
TEST(ScanPbnGames, OnlyTheTagStructureIsTested) {
  const Scan scan = scanText("[Deal \"nonsense\"]\n[Contract \"9Z\"]\n{ unclosed");
  EXPECT_TRUE(scan.scanned);
  EXPECT_EQ(scan.rows.size(), 1u);
}

struct FileFault {
  // Becomes part of the test's name, for which GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  std::string text;
};

class InvalidPbnFiles : public ::testing::TestWithParam<FileFault> {};

// A fault anywhere rejects the whole file: MissingBracketAfterGoodGames has two sound games before
// its fault, and their rows must go as well.
TEST_P(InvalidPbnFiles, FailWithCodeZeroAndNoRows) {
  const Scan scan = scanText(GetParam().text);
  EXPECT_FALSE(scan.scanned);
  EXPECT_EQ(scan.failure, 0);
  EXPECT_TRUE(scan.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InvalidPbnFiles,
    ::testing::Values(FileFault{"Empty", ""}, FileFault{"OnlyAHeader", "% PBN 2.1\n%\n\n"},
                      FileFault{"NoDealAnywhere", "[Event \"x\"]\n\n[Board \"1\"]\n"},
                      FileFault{"LowerCaseDeal", "[deal \"x\"]\n"},
                      FileFault{"MissingBracketAfterGoodGames",
                                DEAL_TAG + "\n" + DEAL_TAG + "\n[Event \"x\"\n" + DEAL_TAG},
                      FileFault{"TagWithoutValue", DEAL_TAG + "[Event x]\n"},
                      FileFault{"TagWithoutName", DEAL_TAG + "[\"x\"]\n"},
                      FileFault{"TagCutByTheEnd", DEAL_TAG + "[Event"}),
    [](const ::testing::TestParamInfo<FileFault>& param) { return std::string(param.param.name); });

TEST(ScanPbnGames, ReportsAReadFailureAndDropsItsRows) {
  std::string text;
  while (text.size() < 3 * PBN_BUFFER_SIZE) text += DEAL_TAG + "\n";
  MemoryPbn pbn(text);
  // The failure lies two buffers into the text, behind many complete games, so there are rows to
  // drop.
  pbn.file.failAt(2 * PBN_BUFFER_SIZE, 1117);
  GameRowCollector collector;
  int failure = -1;
  EXPECT_FALSE(scanPbnGames(pbn.reader, collector, failure));
  EXPECT_EQ(failure, 1117);
  EXPECT_TRUE(collector.rows.empty());
}

// The text is sound and only the sink says no. A refused row is reported like memory running out.
TEST(ScanPbnGames, ARefusedRowFailsWithCode14) {
  struct RefusingSink final : GameRowSink {
    bool addGameRow(const GameRow&) override { return false; }
    void clearGameRows() override { ++clears; }
    int clears = 0;
  } sink;
  MemoryPbn pbn(DEAL_TAG);
  int failure = -1;
  EXPECT_FALSE(scanPbnGames(pbn.reader, sink, failure));
  EXPECT_EQ(failure, ERROR_OUTOFMEMORY_CODE);
  EXPECT_EQ(sink.clears, 2) << "cleared before the scan and after its failure";
}

TEST(ScanPbnFile, ListsATournamentFileAndKeepsItOpen) {
  PbnReader reader;
  GameRowCollector collector;
  int failure = -1;
  ASSERT_TRUE(scanPbnFile(reader, fixturePath("club_pairs.pbn").c_str(), collector, failure));
  ASSERT_EQ(collector.rows.size(), 4u);
  // The file has to stay open because later loads seek in it to the offsets of the rows.
  EXPECT_NE(reader.file, nullptr);
  const auto& first = collector.rows[0];
  EXPECT_EQ(first.description, "2024.03.14 Bridgeclub K\xF6ln 1: Clubabend Paarturnier");
  EXPECT_EQ(first.names[WEST], "J\xFCrgen Wei\xDF") << "names stay Windows-1252 bytes";
  EXPECT_EQ(first.board, "1");
  EXPECT_EQ(first.names[SOUTH],
            "\x8E"
            "ofie Dvorak");
  EXPECT_EQ(collector.rows[2].description, "2024.03.14 Bridgeclub K\xF6ln 3: Clubabend Paarturnier")
      << "# repeats the first game's event, site and date";

  ASSERT_TRUE(scanPbnFile(reader, fixturePath("teams_match.pbn").c_str(), collector, failure));
  ASSERT_EQ(collector.rows.size(), 3u) << "a second file replaces the rows of the first";
  for (const auto& row : collector.rows)
    EXPECT_EQ(row.description.substr(0, 11), "2024.11.30 ") << "## carries to every game";
  EXPECT_EQ(collector.rows[1].description,
            "2024.11.30 Salle M\xE9nard, Li\xE8ge 1: Interclub Teams Final");
}

TEST(ScanPbnFile, FailsWithTheOpenCodeAndLeavesNoFileOpen) {
  PbnReader reader;
  GameRowCollector collector;
  int failure = -1;
  // Succeeds first, so that an open file and four rows are there for the failing scan to get rid
  // of.
  ASSERT_TRUE(scanPbnFile(reader, fixturePath("club_pairs.pbn").c_str(), collector, failure));
  EXPECT_FALSE(scanPbnFile(reader, fixturePath("missing.pbn").c_str(), collector, failure));
  EXPECT_EQ(failure, static_cast<int>(ERROR_FILE_NOT_FOUND_CODE));
  EXPECT_EQ(reader.file, nullptr);
  EXPECT_TRUE(collector.rows.empty());
  EXPECT_EQ(openFailureMessage(failure), IDS_FILE_NOT_OPENED);
}

// Code 0 means unusable content, which is "not a PBN file" on opening but an invalid deal on
// loading. Codes 2 and 3 also differ: not opened in the first case, not read in the second. The
// other codes listed give the same message both times.
TEST(FailureMessages, FollowTheCodes) {
  const struct {
    int failure;
    int openMessage;
    int loadMessage;
  } cases[] = {
      {0, IDS_NOT_A_PBN_FILE, IDS_DEAL_INVALID},    {2, IDS_FILE_NOT_OPENED, IDS_FILE_NOT_READ},
      {3, IDS_FILE_NOT_OPENED, IDS_FILE_NOT_READ},  {5, IDS_FILE_NOT_READ, IDS_FILE_NOT_READ},
      {8, IDS_UNKNOWN_ERROR, IDS_UNKNOWN_ERROR},    {14, IDS_UNKNOWN_ERROR, IDS_UNKNOWN_ERROR},
      {1117, IDS_FILE_NOT_READ, IDS_FILE_NOT_READ},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(openFailureMessage(entry.failure), entry.openMessage) << entry.failure;
    EXPECT_EQ(loadFailureMessage(entry.failure), entry.loadMessage) << entry.failure;
  }
}

}  // namespace
}  // namespace tricklet
