// table over PBN files and review, on a fixture of hand-checkable deals: one whole suit in
// each hand (the side with the trumps takes every trick, nobody makes notrump), two- and
// four-card end positions, an invalid deal and a recorded play with a costly lead.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "cli/commands.h"
#include "tests/cli/command_run.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::runCommand;

// Holds five games. Game 2 is the invalid one, and game and board numbers part ways later on: game
// 4 is board 5 and game 5 is board 6.
const std::string CLUB_NIGHT = std::string(TRICKLET_TEST_DATA) + "/cli/club_night.pbn";
const std::string UNCLOSED_TAG = std::string(TRICKLET_TEST_DATA) + "/cli/unclosed_tag.pbn";

// Counts lines from 0 and returns the line without its line end. The output must have at least
// that many lines before it, because each step moves past the next line feed.
std::string jsonLine(const std::string& output, int line) {
  std::size_t start = 0;
  for (int k = 0; k < line; ++k) start = output.find('\n', start) + 1;
  return output.substr(start, output.find('\n', start) - start);
}

TEST(TableFiles, JsonNamesFileGameAndBoardWithPar) {
  const CommandRun run = runCommand(runTable, {"--json", "--par", CLUB_NIGHT});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli table: " + CLUB_NIGHT +
                         ": game 2 (board 2): Deal is invalid: W's hand is empty\n");
  // North's spades and South's diamonds take all 13 tricks as trumps, and so do the hearts and
  // clubs of East and West. In notrump the opening leader runs a whole suit, so each declarer gets
  // 0. Par is 7S not vulnerable: 7 * 30 + 300 + 1000 = 1510.
  EXPECT_EQ(jsonLine(run.out, 0),
            "{\"file\":" + ("\"" + CLUB_NIGHT + "\"") +
                ",\"game\":1,\"board\":\"1\",\"deal\":\"N:AKQJT98765432... .AKQJT98765432.. "
                "..AKQJT98765432. ...AKQJT98765432\",\"tricks\":{"
                "\"N\":{\"NT\":0,\"S\":13,\"H\":0,\"D\":13,\"C\":0},"
                "\"E\":{\"NT\":0,\"S\":0,\"H\":13,\"D\":0,\"C\":13},"
                "\"S\":{\"NT\":0,\"S\":13,\"H\":0,\"D\":13,\"C\":0},"
                "\"W\":{\"NT\":0,\"S\":0,\"H\":13,\"D\":0,\"C\":13}},"
                "\"par\":{\"score\":1510,\"contracts\":[\"7S N\",\"7S S\"]}}");
  // An end position has no par; games 3 to 5 follow in file order.
  EXPECT_NE(jsonLine(run.out, 1).find("\"game\":3,\"board\":\"3\""), std::string::npos);
  EXPECT_NE(jsonLine(run.out, 1).find("\"par\":null}"), std::string::npos);
  EXPECT_NE(jsonLine(run.out, 3).find("\"game\":5,\"board\":\"6\""), std::string::npos);
}

// Board, Dealer, Vulnerable, Deal, Declarer and Contract "#" take the nearest earlier game's
// value; a tag a game does not give is not copied, and the first game has nothing to copy.
TEST(TableFiles, HashValuesAreCopiedFromEarlierGames) {
  const std::string file = std::string(TRICKLET_TEST_DATA) + "/cli/copied_values.pbn";
  const CommandRun table = runCommand(runTable, {"--json", "--par", file});
  EXPECT_EQ(table.status, 1);
  EXPECT_EQ(table.err, "tricklet-cli table: " + file +
                           ": game 1 (board #): Deal is invalid: '#' copies the deal of an earlier "
                           "game, and there is none\n");
  const std::string deal =
      "\"deal\":\"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"";
  // The same 7S made vulnerable: 210 + 500 + 1500 = 2210. The score therefore shows that the
  // vulnerability was copied along with the deal.
  const std::string vulnerablePar = "\"par\":{\"score\":2210,\"contracts\":[\"7S N\",\"7S S\"]}}";
  for (int line = 0; line < 2; ++line) {
    EXPECT_NE(jsonLine(table.out, line).find("\"board\":\"1\"," + deal), std::string::npos) << line;
    EXPECT_NE(jsonLine(table.out, line).find(vulnerablePar), std::string::npos) << line;
  }
  EXPECT_NE(jsonLine(table.out, 2).find("\"game\":4,\"board\":\"2\"," + deal), std::string::npos);
  // The deal is complete, so it is not the null par of an end position: this game lacks a tag that
  // par needs, and the earlier value is not filled in.
  EXPECT_NE(jsonLine(table.out, 2).find("\"par\":null}"), std::string::npos);

  const CommandRun review = runCommand(runReview, {"--json", file});
  EXPECT_EQ(review.status, 1);
  EXPECT_NE(jsonLine(review.out, 1).find("\"game\":3,\"contract\":\"7S\",\"declarer\":\"S\""),
            std::string::npos)
      << review.out;
  // South declares, so West has the opening lead, and West holds nothing but clubs.
  EXPECT_NE(jsonLine(review.out, 1).find("{\"trick\":1,\"seat\":\"W\",\"card\":\"CA\""),
            std::string::npos);
  EXPECT_NE(jsonLine(review.out, 2).find("\"game\":4,\"contract\":\"3NT\",\"declarer\":\"S\""),
            std::string::npos);
}

// The tool takes Dealer and Vulnerable as the window's game loader reads them: a "#" with
// nothing to copy says nothing, and the game's next tag of that name gives the value.
TEST(TableFiles, DealerAndVulnerableAsTheGameLoaderReadsThem) {
  const std::string game =
      "[Dealer \"#\"]\n[Dealer \"S\"]\n[Vulnerable \"#\"]\n[Vulnerable \"Both\"]\n"
      "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\n";
  const CommandRun run = runCommand(runTable, {"--json", "--par", "-"}, game);
  EXPECT_EQ(run.status, 0) << run.err;
  // 2210 instead of 1510 proves that "Both" was taken from the second Vulnerable tag.
  EXPECT_NE(run.out.find("\"par\":{\"score\":2210,\"contracts\":[\"7S N\",\"7S S\"]}}"),
            std::string::npos)
      << run.out;
}

TEST(TableFiles, OutputOrderDoesNotDependOnTheThreads) {
  // One thread gives the reference. The file is named twice for more games to share out, and its
  // invalid deal puts messages into the comparison as well.
  const CommandRun single = runCommand(runTable, {"--json", "-j", "1", CLUB_NIGHT, CLUB_NIGHT});
  for (const char* threads : {"2", "3", "8"}) {
    const CommandRun pooled =
        runCommand(runTable, {"--json", "-j", threads, CLUB_NIGHT, CLUB_NIGHT});
    EXPECT_EQ(pooled.out, single.out) << threads;
    EXPECT_EQ(pooled.err, single.err) << threads;
  }
}

TEST(TableFiles, ParFromOptionsForDealsWithoutTags) {
  const CommandRun run = runCommand(
      runTable, {"--par", "--dealer", "E", "--vul", "Both", "--deal",
                 "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The text form joins both partners as "NS 7S", where JSON lists a contract for North and one
  // for South.
  EXPECT_NE(run.out.find("\nPar: NS 2210 (NS 7S)\n"), std::string::npos) << run.out;
}

TEST(TableFiles, FileFailuresAreNamedAndTheRestIsAnalysed) {
  const CommandRun run =
      runCommand(runTable, {"--json", "no-such-file.pbn", UNCLOSED_TAG, CLUB_NIGHT});
  EXPECT_EQ(run.status, 1);
  // Only the start of the messages is compared, as the invalid deal in the third file adds its own
  // message after these two.
  EXPECT_EQ(run.err.find("tricklet-cli table: no-such-file.pbn: File could not be opened.\n"
                         "tricklet-cli table: " +
                         UNCLOSED_TAG +
                         ": File is not a valid PBN file. (line 2, column 1: a tag needs a name, a "
                         "value in quotes and a closing bracket)\n"),
            0u)
      << run.err;
  EXPECT_NE(run.out.find("\"game\":5"), std::string::npos);
}

// One MiB of table is far too little for this deal (notrump with voids needs tens of MiB), even
// after clearing it and trying again.
TEST(TableFiles, AnEngineOutOfMemoryFailsOnlyItsDeal) {
  const CommandRun run =
      runCommand(runTable, {"--json", "--tt-mb", "1", "--deal",
                            "N:AT853..A732.A932 6.AQT76.QJ4.KT74 J9.KJ32.K6.QJ865 KQ742.9854.T985.",
                            "--deal", "N:A... K... Q... J..."});
  EXPECT_EQ(run.status, 1);
  // A deal from the command line has no file or game number, so the option itself takes the place
  // of the file name.
  EXPECT_EQ(run.err, "tricklet-cli table: --deal: out of memory analysing the deal\n");
  // The output begins with the second deal: the failed one leaves no line, and the run goes on
  // after it.
  EXPECT_EQ(run.out.rfind("{\"deal\":\"N:A... K... Q... J...\"", 0), 0u) << run.out;
}

TEST(TableFiles, StandardInputAsAFile) {
  // The deal is shown with the seat letter it was given with, S, and not turned round to start
  // with North.
  const CommandRun run = runCommand(runTable, {"--json", "-"},
                                    "[Board \"9\"]\r\n[Deal \"S:A... K... Q... J...\"]\r\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("{\"file\":\"-\",\"game\":1,\"board\":\"9\",\"deal\":\"S:A...", 0), 0u)
      << run.out;
}

// The deal shown is the deal analysed: North's ace, not West's, takes the one trick.
TEST(TableFiles, TheFirstOfTwoDealTagsIsTheGamesDeal) {
  const CommandRun run = runCommand(
      runTable, {"-"}, "[Deal \"N:A... K... Q... J...\"]\n[Deal \"W:A... K... Q... J...\"]\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The ones stand in the rows of North and South because the ace takes the only trick whatever
  // the trumps. With the second Deal tag they would stand in those of East and West.
  EXPECT_EQ(run.out,
            "-: game 1: N:A... K... Q... J...\n"
            "    NT   S   H   D   C\n"
            " N   1   1   1   1   1\n"
            " S   1   1   1   1   1\n"
            " E   0   0   0   0   0\n"
            " W   0   0   0   0   0\n");
}

// Every refused deal says which rule it broke.
TEST(TableFiles, ARefusedDealNamesTheRuleItBroke) {
  // Some deals break more than one rule, and the message shows which one is reported. In the
  // first, SK appears twice and the lengths differ too, but the repeated card is named. In the
  // fourth, North has 13 + 1 = 14 cards and West is unknown; the hand that is too long wins over
  // the unknown one.
  const struct {
    const char* deal;
    const char* message;
  } cases[] = {
      {"N:AK... K... Q... J...", "Deal is invalid: SK is given twice (to N and to E)"},
      {"N:- AKQJT98765432... .AKQJT98765432.. -", "cannot analyse a deal with unknown hands"},
      {"N:A... K... Q... -", "cannot analyse a deal with unknown hands"},
      {"N:AKQJT98765432.2 .AKQJT9876543 ..AKQJT98765432 -",
       "Deal is invalid: N's hand has more than 13 cards"},
      {"N:AK... .K.. ..Q. ...J",
       "Deal is invalid: hands of different lengths (E's hand has 1, the first hand 2)"},
      {"N:A... K... Q... J... ", "Deal is invalid: text after the fourth hand"},
      {"N:A... K... Q... J.X.", "Deal is invalid: 'X' in W's hand is not a card"},
      {"4:A... K... Q... J...", "Deal is invalid: it does not begin with a seat letter and ':'"},
      {"N:A.... K... Q... J...", "Deal is invalid: N's hand has more than four suits"},
  };
  for (const auto& test : cases) {
    // These games have no Board tag, so the messages say "game 1" without a board in brackets.
    const CommandRun run =
        runCommand(runTable, {"-"}, std::string("[Deal \"") + test.deal + "\"]\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string("tricklet-cli table: -: game 1: ") + test.message + "\n");
  }
}

TEST(TableFiles, AFileBeyondTheReadersOffsetsIsTooLarge) {
  const std::filesystem::path huge =
      std::filesystem::temp_directory_path() / "tricklet-table-too-large.pbn";
  // The temporary stream closes at the end of this statement, so the tag is written before the
  // file is stretched.
  std::ofstream(huge, std::ios::binary) << "[Deal \"N:A... K... Q... J...\"]\n";
  // The cast is needed: 11 << 28 is 2952790016, more than a 32-bit int can hold.
  std::filesystem::resize_file(huge, (std::uintmax_t{11} << 28));  // 2.75 GiB, sparse
  const CommandRun table = runCommand(runTable, {huge.u8string()});
  const CommandRun list = runCommand(runList, {huge.u8string()});
  // Remove the file before the checks, so that a failed one does not leave it in the temporary
  // folder.
  std::filesystem::remove(huge);
  EXPECT_EQ(table.status, 1);
  EXPECT_EQ(table.err,
            "tricklet-cli table: " + huge.u8string() + ": File is too large (over 2 GiB)\n");
  EXPECT_EQ(list.err,
            "tricklet-cli list: " + huge.u8string() + ": File is too large (over 2 GiB)\n");
}

TEST(TableFiles, BadOptionValuesAreUsageErrors) {
  // The file itself is fine in these calls; the option value alone must end the run with status 2
  // and without output.
  for (const Arguments& arguments :
       {Arguments{"--vul", "Red", CLUB_NIGHT}, Arguments{"--dealer", "X", CLUB_NIGHT},
        Arguments{"-j", "0", CLUB_NIGHT}, Arguments{"--tt-mb", "lots", CLUB_NIGHT}}) {
    const CommandRun run = runCommand(runTable, arguments);
    EXPECT_EQ(run.status, 2) << arguments[0];
    EXPECT_EQ(run.out, "");
  }
}

TEST(Review, CostsOfARecordedPlayAddUp) {
  // West holds SA and H3, North HA and H2. A card's value is the number of tricks its player's
  // side still gets after playing it, best is the highest value among the legal cards, and cost is
  // the difference. After leading H3 West's side gets 0 where SA would have given 1, so the cost
  // is 1 and declarer ends with 1 + 1 = 2 tricks.
  const CommandRun run = runCommand(runReview, {"--json", "--game", "4", CLUB_NIGHT});
  EXPECT_EQ(run.status, 0) << run.err;
  // West leads the heart: North wins and cashes the other heart while West still holds the
  // spade ace, so declarer takes both tricks instead of one.
  EXPECT_EQ(run.out,
            "{\"file\":\"" + CLUB_NIGHT +
                "\",\"game\":4,\"contract\":\"NT\",\"declarer\":\"S\",\"ddTricks\":1,"
                "\"tricks\":2,\"cards\":["
                "{\"trick\":1,\"seat\":\"W\",\"card\":\"H3\",\"value\":0,\"best\":1,\"cost\":1},"
                "{\"trick\":1,\"seat\":\"N\",\"card\":\"HA\",\"value\":2,\"best\":2,\"cost\":0},"
                "{\"trick\":1,\"seat\":\"E\",\"card\":\"S2\",\"value\":0,\"best\":0,\"cost\":0},"
                "{\"trick\":1,\"seat\":\"S\",\"card\":\"D2\",\"value\":2,\"best\":2,\"cost\":0},"
                "{\"trick\":2,\"seat\":\"N\",\"card\":\"H2\",\"value\":1,\"best\":1,\"cost\":0},"
                "{\"trick\":2,\"seat\":\"E\",\"card\":\"S3\",\"value\":0,\"best\":0,\"cost\":0},"
                "{\"trick\":2,\"seat\":\"S\",\"card\":\"D3\",\"value\":1,\"best\":1,\"cost\":0},"
                "{\"trick\":2,\"seat\":\"W\",\"card\":\"SA\",\"value\":0,\"best\":0,\"cost\":0}],"
                "\"lost\":{\"N\":0,\"E\":0,\"S\":0,\"W\":1}}\n");
}

// The number after "key": in a JSON line.
int jsonNumber(const std::string& line, const std::string& key) {
  // The opening quote is part of the search, so "tricks" does not match inside "ddTricks". The + 3
  // skips the two quotes and the colon, and stoi stops at the first character after the number. A
  // missing key gives -100, which is no possible count of tricks.
  const std::size_t at = line.find("\"" + key + "\":");
  return at == std::string::npos ? -100 : std::stoi(line.substr(at + key.size() + 3));
}

// A full deal played with random legal cards: every trick the play gained or lost against
// the double-dummy result is some card's cost.
TEST(Review, CompletePlayOfAFullDealAddsUp) {
  const std::string file = std::string(TRICKLET_TEST_DATA) + "/cli/full_play.pbn";
  const CommandRun run = runCommand(runReview, {"--json", file});
  EXPECT_EQ(run.status, 0) << run.err;
  // Cut the line down to the totals, so that the seat letters are looked up there and not among
  // the cards played.
  const std::string lost = run.out.substr(run.out.find("\"lost\":"));
  const int declarerSide = jsonNumber(lost, "N") + jsonNumber(lost, "S");
  const int defenders = jsonNumber(lost, "E") + jsonNumber(lost, "W");
  // A trick lost by declarer's side lowers the result and one lost by the defenders raises it.
  // Here 3 - 4 + 7 = 6.
  EXPECT_EQ(jsonNumber(run.out, "tricks"),
            jsonNumber(run.out, "ddTricks") - declarerSide + defenders);
  EXPECT_EQ(jsonNumber(run.out, "ddTricks"), 3);
  EXPECT_EQ(jsonNumber(run.out, "tricks"), 6);
  EXPECT_EQ(defenders, 7);
  EXPECT_NE(runCommand(runReview, {file})
                .out.find(": game 1 (board 7): 4H by S: double dummy 3, "
                          "taken 6\n"),
            std::string::npos);
}

TEST(Review, TextListsCostlyCardsWithTheBestInstead) {
  // The text form leaves out cards that cost nothing, so one of the eight cards played is listed,
  // together with the card that would have kept the trick.
  const CommandRun run = runCommand(runReview, {"--game", "4", CLUB_NIGHT});
  EXPECT_EQ(run.out, CLUB_NIGHT +
                         ": game 4 (board 5): NT by S: double dummy 1, taken 2\n"
                         "  trick 1 W H3 cost 1 (best: SA)\n"
                         "  lost: N 0 E 0 S 0 W 1\n");
}

TEST(Review, AnIllegalCardStopsTheReviewWithAMessage) {
  const CommandRun run = runCommand(runReview, {"--json", "--game", "5", CLUB_NIGHT});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli review: " + CLUB_NIGHT +
                         ": game 5 (board 6): trick 1: W plays D2, which it does not hold; the "
                         "review stops there\n");
  // The very first card is illegal, so no card was reviewed and the number of tricks taken is
  // unknown. The game still gets its JSON line.
  EXPECT_NE(run.out.find("\"tricks\":null,\"cards\":[],"), std::string::npos) << run.out;
}

TEST(Review, GamesWithoutAContractAreNotedAndDoNotFail) {
  const CommandRun run = runCommand(runReview, {"--game", "1", CLUB_NIGHT});
  // A missing contract is reported among the messages but is no failure, unlike a contract that
  // cannot be read.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "tricklet-cli review: " + CLUB_NIGHT +
                         ": game 1 (board 1): no contract recorded; nothing to review\n");
  EXPECT_EQ(run.out, "");
}

TEST(Review, AGameNumberBeyondTheFileFails) {
  // The number applies to each file on its own, so both report that they lack the game, and the
  // second message uses the singular for its one game.
  const CommandRun run = runCommand(runReview, {"--game", "99", CLUB_NIGHT, "-"},
                                    "[Deal \"N:A... K... Q... J...\"]\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli review: " + CLUB_NIGHT +
                         ": game 99 not found (the file has 5 games)\n"
                         "tricklet-cli review: -: game 99 not found (the file has 1 game)\n");
  EXPECT_EQ(run.out, "");
}

// Values the window passes over in silence stop the review of their game, named.
TEST(Review, NamesAnInvalidContractDeclarerOrPlay) {
  const std::string deal = "[Deal \"N:A... K... Q... J...\"]\n";
  // Tags are read strictly: a level above 7, a third X, N for notrump, two letters for a seat, and
  // 10 where the ten is written T are refused. The message quotes the value as it stands in the
  // file.
  const struct {
    std::string tags;
    const char* message;
  } cases[] = {
      {"[Contract \"8NT\"]\n[Declarer \"N\"]\n", "Contract '8NT' is not a contract"},
      {"[Contract \"4SXXX\"]\n[Declarer \"N\"]\n", "Contract '4SXXX' is not a contract"},
      {"[Contract \"3N\"]\n", "Contract '3N' is not a contract"},
      {"[Contract \"1S\"]\n[Declarer \"NS\"]\n", "Declarer 'NS' is not a seat"},
      {"[Contract \"1S\"]\n[Declarer \"N\"]\n[Play \"Q\"]\n", "Play 'Q' is not a seat"},
      {"[Contract \"1S\"]\n[Declarer \"N\"]\n[Play \"E\"]\nS10 SA - SQ\n",
       "Play: 'S10' is not a card"},
  };
  for (const auto& test : cases) {
    const CommandRun run = runCommand(runReview, {"-"}, deal + test.tags);
    EXPECT_EQ(run.status, 1) << test.message;
    EXPECT_EQ(run.err, std::string("tricklet-cli review: -: game 1: ") + test.message + "\n");
  }
  // A passed-out game needs no Declarer and ends with status 0, so "Pass" is a valid contract and
  // not a misspelt one.
  const CommandRun passed = runCommand(runReview, {"-"}, deal + "[Contract \"Pass\"]\n");
  EXPECT_EQ(passed.status, 0) << passed.err;
}

TEST(Review, UsageErrors) {
  // No file at all, a game number below 1, and an unknown option.
  for (const Arguments& arguments :
       {Arguments{}, Arguments{"--game", "0", CLUB_NIGHT}, Arguments{"--jsn", CLUB_NIGHT}}) {
    const CommandRun run = runCommand(runReview, arguments);
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
}  // namespace tricklet::cli
