#include <gtest/gtest.h>

#include <string>

#include "cli/commands.h"
#include "tests/cli/command_run.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::runCommand;

// North AK of spades and the two of hearts, East the three and two of spades and the two of
// diamonds, South the five and four of spades and the two of clubs, West the seven and six
// of spades and the three of hearts.
constexpr const char* DEAL = "N:AK.2.. 32..2. 54...2 76.3..";

CommandRun runValuesWith(const Arguments& arguments, const std::string& input = {}) {
  return runCommand(runValues, arguments, input);
}

TEST(ValuesCommand, ValuesOfThePlayerToMove) {
  const struct {
    const char* strain;
    const char* leader;
    const char* played;
    const char* json;
  } cases[] = {
      // North's spades win two tricks, West's heart the last.
      {"NT", "N", "", "{\"toMove\":\"N\",\"values\":{\"SA\":2,\"SK\":2,\"H2\":2}}"},
      // East must follow to the ace; the three of hearts still takes the last trick.
      {"nt", "n", "SA", "{\"toMove\":\"E\",\"values\":{\"S3\":1,\"S2\":1}}"},
      // Spades trumps, West leads the heart: South overruffs East, the top trumps do the rest.
      {"S", "W", "H3", "{\"toMove\":\"N\",\"values\":{\"H2\":3}}"},
      // Clubs trumps, East leads the diamond: South's ruff with the only trump gains a trick.
      {"C", "E", "D2", "{\"toMove\":\"S\",\"values\":{\"S5\":2,\"S4\":2,\"C2\":3}}"},
      // A complete play has no cards to value; West won the last trick.
      {"NT", "N", "SA S3 S5 S7 SK S2 S4 S6 H2 D2 C2 H3", "{\"toMove\":\"W\",\"values\":{}}"},
  };
  for (const auto& test : cases) {
    const CommandRun run = runValuesWith({"--json", "--deal", DEAL, "--strain", test.strain,
                                          "--leader", test.leader, "--played", test.played});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(test.json) + "\n") << test.strain << ' ' << test.played;
  }
}

TEST(ValuesCommand, TextNamesTheMover) {
  const CommandRun run =
      runValuesWith({"--deal", DEAL, "--strain", "NT", "--leader", "N", "--played", "SA"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "E to move:  S3 1  S2 1\n");
}

// Every bad query is named by its line; the others are still answered, in order.
TEST(ValuesCommand, BatchAnswersTheGoodLinesAndNamesTheBadOnes) {
  const std::string d = DEAL;
  const CommandRun run = runValuesWith({"--batch", "--json"},
                                       d + "|NT|N|\n" +            // 1
                                           d + "|X|N|\n" +         // 2 unknown strain
                                           d + "|NT|Q|\n" +        // 3 unknown seat
                                           "\n" +                  // 4 blank, skipped
                                           d + "|NT|N|SA S2\n" +   // 5 South must follow
                                           d + "|NT|N|SA D2\n" +   // 6 East must follow
                                           d + "|NT|N|S3\n" +      // 7 not North's
                                           d + "|NT|N|SA S10\n" +  // 8 not a card
                                           d + "|NT\n" +           // 9 malformed
                                           "N:AK.2.. 32..2. 54...2|NT|N|\n" +  // 10 not a deal
                                           d + "|NT|N\r\n");  // 11 played cards may be left out
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "{\"toMove\":\"N\",\"values\":{\"SA\":2,\"SK\":2,\"H2\":2}}\n"
            "{\"toMove\":\"S\",\"values\":{\"S5\":2,\"S4\":2}}\n"
            "{\"toMove\":\"N\",\"values\":{\"SA\":2,\"SK\":2,\"H2\":2}}\n");
  EXPECT_EQ(run.err,
            "tricklet-cli values: line 2: unknown strain 'X' (use S, H, D, C or NT)\n"
            "tricklet-cli values: line 3: unknown leader seat 'Q' (use W, N, E or S)\n"
            "tricklet-cli values: line 6: played card 2 (D2): does not follow suit; E still "
            "holds a spade\n"
            "tricklet-cli values: line 7: played card 1 (S3): not held by N\n"
            "tricklet-cli values: line 8: 'S10' is not a card (write cards as SA, HT, C2)\n"
            "tricklet-cli values: line 9: malformed query: expected DEAL|STRAIN|LEADER|PLAYED\n"
            "tricklet-cli values: line 10: not a valid PBN deal: 'N:AK.2.. 32..2. 54...2': W's "
            "hand is empty\n");
}

TEST(ValuesCommand, SingleQueryErrorsFailWithStatusOne) {
  const CommandRun run = runValuesWith({"--deal", DEAL, "--strain", "NT", "--leader", "N",
                                        "--played", "SA S3 S5 S7 SK S2 S4 S6 H2 D2 C2 H3 HA"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tricklet-cli values: played card 13 (HA): the play is already complete\n");
}

TEST(ValuesCommand, BadArgumentsAreUsageErrors) {
  const Arguments cases[] = {
      {"--deal", DEAL, "--strain", "NT"},
      {"--batch", "--deal", DEAL},
      {"--deal", DEAL, "--strain", "NT", "--leader", "N", "extra"},
      {"--deal", DEAL, "--strain", "NT", "--leader"},
  };
  for (const Arguments& arguments : cases) {
    const CommandRun run = runValuesWith(arguments);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("\nusage: tricklet-cli values"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tricklet::cli
