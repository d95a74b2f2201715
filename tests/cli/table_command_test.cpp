#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/commands.h"
#include "tests/cli/command_run.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::runCommand;

// Each seat holds the ace and king of one suit: the side with the trumps takes both tricks
// whoever leads, and in notrump the opening leader cashes its own suit.
constexpr const char* SOLID_SUITS = "N:AK... .AK.. ..AK. ...AK";

CommandRun runTableWith(const Arguments& arguments, const std::string& input = {}) {
  return runCommand(runTable, arguments, input);
}

TEST(TableCommand, TextGridListsDeclarersByStrains) {
  const CommandRun run = runTableWith({"--deal", SOLID_SUITS});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "N:AK... .AK.. ..AK. ...AK\n"
            "    NT   S   H   D   C\n"
            " N   0   2   0   2   0\n"
            " S   0   2   0   2   0\n"
            " E   0   0   2   0   2\n"
            " W   0   0   2   0   2\n");
  EXPECT_EQ(run.err, "");
}

TEST(TableCommand, JsonLinesForEveryDealInOrder) {
  const CommandRun run =
      runTableWith({"--json", "--deal", SOLID_SUITS, "--deal=S:A... K... Q... J..."});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"deal\":\"N:AK... .AK.. ..AK. ...AK\",\"tricks\":{"
            "\"N\":{\"NT\":0,\"S\":2,\"H\":0,\"D\":2,\"C\":0},"
            "\"E\":{\"NT\":0,\"S\":0,\"H\":2,\"D\":0,\"C\":2},"
            "\"S\":{\"NT\":0,\"S\":2,\"H\":0,\"D\":2,\"C\":0},"
            "\"W\":{\"NT\":0,\"S\":0,\"H\":2,\"D\":0,\"C\":2}}}\n"
            "{\"deal\":\"S:A... K... Q... J...\",\"tricks\":{"
            "\"N\":{\"NT\":1,\"S\":1,\"H\":1,\"D\":1,\"C\":1},"
            "\"E\":{\"NT\":0,\"S\":0,\"H\":0,\"D\":0,\"C\":0},"
            "\"S\":{\"NT\":1,\"S\":1,\"H\":1,\"D\":1,\"C\":1},"
            "\"W\":{\"NT\":0,\"S\":0,\"H\":0,\"D\":0,\"C\":0}}}\n");
}

// A bad line is named and skipped; the lines after it are still answered.
TEST(TableCommand, StandardInputGoesOnPastBadLines) {
  const CommandRun run = runTableWith({"--json"}, std::string(SOLID_SUITS) +
                                                      "\r\n\n  N:AK... .AK.. ..AK. ..AK.\n"
                                                      "S:A... K... Q... J...\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "tricklet-cli table: line 3: not a valid PBN deal: 'N:AK... .AK.. ..AK. ..AK.'\n");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
  EXPECT_NE(run.out.find("\"deal\":\"S:A... K... Q... J...\""), std::string::npos);
}

TEST(TableCommand, BadArgumentsAreUsageErrors) {
  const struct {
    Arguments arguments;
    const char* message;
  } cases[] = {
      {{"--jsn"}, "unknown option '--jsn'"},
      {{"--deal"}, "option '--deal' needs a value"},
      {{"--json=yes"}, "option '--json' takes no value"},
      {{"--par=yes"}, "option '--par' takes no value"},
  };
  for (const auto& test : cases) {
    const CommandRun run = runTableWith(test.arguments);
    EXPECT_EQ(run.status, 2) << test.message;
    EXPECT_EQ(run.err.rfind(std::string("tricklet-cli table: ") + test.message + "\nusage:", 0), 0u)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(TableCommand, InvalidDealArgumentFails) {
  const CommandRun run = runTableWith({"--deal", "N:AK... .AK.. ..AK.", "--deal", SOLID_SUITS});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli table: --deal: not a valid PBN deal: 'N:AK... .AK.. ..AK.'\n");
  EXPECT_NE(run.out.find(" W   0   0   2   0   2\n"), std::string::npos);
}

}  // namespace
}  // namespace tricklet::cli
