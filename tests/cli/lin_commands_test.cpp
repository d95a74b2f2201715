// list, table and review over LIN files: the same records as PBN games give, a claim that ends
// the play, and boards that cannot be used reported in their place.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/commands.h"
#include "tests/cli/command_run.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::runCommand;

const std::string DATA = std::string(TRICKLET_TEST_DATA);
const std::string VUGRAPH = DATA + "/lin/vugraph.lin";
const std::string HAND = DATA + "/lin/hand.lin";
// The open room's board 7 of the vugraph file, as a PBN game.
const std::string FULL_PLAY = DATA + "/cli/full_play.pbn";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at every position and
// the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(LinCommands, ListShowsBoardEventRoomAndThatTablesPlayers) {
  // Both boards were played in two rooms, and each room counts as a game of its own, with its own
  // number, offset and players.
  const CommandRun run = runCommand(runList, {VUGRAPH});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, VUGRAPH +
                         "  1  @97  7: Club Teams (Open Room)  (West: Bob, North: Cy, East: Di, "
                         "South: Ann)\n" +
                         VUGRAPH +
                         "  2  @571  7: Club Teams (Closed Room)  (West: Fay, North: Gus, East: "
                         "Hal, South: Eve)\n" +
                         VUGRAPH +
                         "  3  @752  8: Club Teams (Open Room)  (West: Bob, North: Cy, East: "
                         "Di, South: Ann)\n" +
                         VUGRAPH +
                         "  4  @850  8: Club Teams (Closed Room)  (West: Fay, North: Gus, East: "
                         "Hal, South: Eve)\n");
}

// The same game from a LIN file and from a PBN file: the same analysis, word for word.
TEST(LinCommands, ALinBoardAnalysesAsTheSameGameWrittenAsPbn) {
  // The vugraph file holds four games, so the review is narrowed to the first. The output names
  // its file, which is why the LIN path is swapped for the PBN path before the two are compared.
  const CommandRun linReview = runCommand(runReview, {"--json", "--game", "1", VUGRAPH});
  const CommandRun pbnReview = runCommand(runReview, {"--json", FULL_PLAY});
  EXPECT_EQ(linReview.status, 0) << linReview.err;
  EXPECT_EQ(replaceAll(linReview.out, VUGRAPH, FULL_PLAY), pbnReview.out);
  const CommandRun linText = runCommand(runReview, {"--game", "1", VUGRAPH});
  EXPECT_EQ(replaceAll(linText.out, VUGRAPH, FULL_PLAY), runCommand(runReview, {FULL_PLAY}).out);

  // Here the table covers the whole LIN file, so the first game is cut out of its output. The
  // third character of the option tells the formats apart: a JSON game ends at the first line end,
  // a text block at the first empty line. Adding 1 keeps the line end; if the separator is not
  // found, the sum wraps to 0 and the empty text fails the comparison.
  for (const char* format : {"--json", "--par"}) {
    const CommandRun linTable = runCommand(runTable, {format, VUGRAPH});
    const CommandRun pbnTable = runCommand(runTable, {format, FULL_PLAY});
    // The first game's line, or its block of text up to the empty line.
    const std::string first =
        linTable.out.substr(0, linTable.out.find(format[2] == 'j' ? "\n" : "\n\n") + 1);
    EXPECT_EQ(replaceAll(first, VUGRAPH, FULL_PLAY), pbnTable.out) << format;
  }
}

TEST(LinCommands, AClaimIsTheResultBesideBestPlayAtTheClaim) {
  // Only one full trick was played before the claim, so the claim falls in trick 2. A card's value
  // counts tricks for the side of the seat that played it: 10 for West and East, 3 for North and
  // South, 13 together. The claim gives the declarer 8 tricks where best play gives 3, so
  // claimCost is 3 - 8 = -5, which the text form words as "took 5".
  const CommandRun json = runCommand(runReview, {"--json", HAND});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out,
            "{\"file\":\"" + HAND +
                "\",\"game\":1,\"contract\":\"3C\",\"declarer\":\"S\",\"ddTricks\":3,"
                "\"tricks\":8,\"claim\":8,\"claimCost\":-5,\"cards\":["
                "{\"trick\":1,\"seat\":\"W\",\"card\":\"HK\",\"value\":10,\"best\":10,\"cost\":0},"
                "{\"trick\":1,\"seat\":\"N\",\"card\":\"H4\",\"value\":3,\"best\":3,\"cost\":0},"
                "{\"trick\":1,\"seat\":\"E\",\"card\":\"H2\",\"value\":10,\"best\":10,\"cost\":0},"
                "{\"trick\":1,\"seat\":\"S\",\"card\":\"H3\",\"value\":3,\"best\":3,\"cost\":0}],"
                "\"lost\":{\"N\":0,\"E\":0,\"S\":0,\"W\":0}}\n");
  EXPECT_EQ(runCommand(runReview, {HAND}).out,
            HAND +
                ": game 1 (board 12): 3C by S: double dummy 3, taken 8 (claimed in trick 2)\n"
                "  the claim took 5 (double dummy 3)\n"
                "  lost: N 0 E 0 S 0 W 0\n");
  // The defenders' mistakes before the claim and the claim's own give-away add up.
  const CommandRun closed = runCommand(runReview, {"--game", "2", VUGRAPH});
  // The same sum for the closed room: 9 tricks claimed against 3 with best play make the 6 of the
  // next check.
  EXPECT_NE(closed.out.find("double dummy 3, taken 9 (claimed in trick 3)\n"), std::string::npos)
      << closed.out;
  EXPECT_NE(closed.out.find("  the claim took 6 (double dummy 3)\n"), std::string::npos);
}

TEST(LinCommands, BadBoardsAreReportedInTheirPlaceAndTheRestAnalysed) {
  // Game 3 was passed out. It still has a deal, so the table command gives it a line, while review
  // needs a contract and reports it as an error. Either way one unusable board makes the status 1
  // without stopping the others.
  const CommandRun table = runCommand(runTable, {"--json", VUGRAPH});
  EXPECT_EQ(table.status, 1);
  EXPECT_EQ(table.err, "tricklet-cli table: " + VUGRAPH +
                           ": game 4 (board 8): the auction is not legal: call 2 (2H) is "
                           "insufficient\n");
  EXPECT_NE(table.out.find("\"game\":3,\"board\":\"8\""), std::string::npos);
  const CommandRun review = runCommand(runReview, {VUGRAPH});
  EXPECT_EQ(review.status, 1);
  EXPECT_NE(review.err.find(": game 3 (board 8): no contract recorded; nothing to review\n"),
            std::string::npos)
      << "a passed-out board";

  // The hands are in the order South, West, North, East, so the lone club ace is East's.
  const std::string bad = "md|1SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,CA|";
  // "-" reads the text given as standard input. The "o5" supplies the board number in the message;
  // the inputs below have none and are named by game number alone.
  const CommandRun invalid = runCommand(runTable, {"-"}, "qx|o5|" + bad);
  EXPECT_EQ(invalid.err,
            "tricklet-cli table: -: game 1 (board 5): Deal is invalid: hands of different lengths "
            "(E's hand has 1, the first hand 13)\n");
  // The same refused deal, from a LIN board and as a PBN game, is refused in the same words.
  const CommandRun linTwice =
      runCommand(runTable, {"-"}, "md|1SAKQJT98765432,HAKQJT98765432,DAKQJT9876543S2,|");
  // The PBN text starts at South to match the order of the LIN hands, and its "-" leaves East's
  // hand out as the empty place after the last comma does there. Both give the spade two to South
  // and again to North.
  const CommandRun pbnTwice = runCommand(
      runTable, {"-"}, "[Deal \"S:AKQJT98765432... .AKQJT98765432.. 2..AKQJT9876543. -\"]\n");
  EXPECT_EQ(linTwice.err,
            "tricklet-cli table: -: game 1: Deal is invalid: S2 is given twice (to S "
            "and to N)\n");
  EXPECT_EQ(pbnTwice.err, linTwice.err);
  // PBN allows a partial deal; a LIN board is a full one.
  EXPECT_EQ(runCommand(runTable, {"-"}, "md|1SA,HA,DA,CA|").err,
            "tricklet-cli table: -: game 1: Deal is invalid: each hand holds 1 card, not 13\n");
  // Without a single board the file as a whole is refused, so the message names no game.
  const CommandRun empty = runCommand(runTable, {"-"}, "vg|Empty|");
  EXPECT_EQ(empty.err, "tricklet-cli table: -: File is not a valid LIN file.\n");
  // annotate takes PBN only, so the LIN file that review accepts above is refused here.
  const CommandRun annotate = runCommand(runAnnotate, {HAND, "-o", "-"});
  EXPECT_EQ(annotate.status, 1);
  EXPECT_EQ(annotate.err, "tricklet-cli annotate: " + HAND + ": File is not a valid PBN file.\n");
}

TEST(LinCommands, ContentMakesAFileLinWhateverItsName) {
  // Binary mode keeps the line ends as they are in the file, so the command gets the same bytes as
  // if it had opened the file itself.
  std::ifstream file(HAND, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Read as "-", the input has no file name to go by, so the content alone must show that it is
  // LIN.
  const CommandRun run = runCommand(runTable, {"--json", "-"}, bytes);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"file\":\"-\",\"game\":1,\"board\":\"12\""), std::string::npos);
}

}  // namespace
}  // namespace tricklet::cli
