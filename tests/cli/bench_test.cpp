#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/notation.h"
#include "cli/random_deals.h"
#include "tests/cli/command_run.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::runCommand;

// The total nodes of `bench --deals 2`. It changes only when the search changes; such a
// change states the new number.
constexpr const char* PINNED_SIGNATURE = "Nodes searched: 1485766\n";

// The first deals' tables are checked here in every build; the built tool checks all of
// them natively and under Wine (cli_golden_bench_tables in tests/CMakeLists.txt).
constexpr std::size_t GOLDEN_DEALS_CHECKED_HERE = 2;

std::vector<std::string> fixtureLines(const std::string& name) {
  std::string path = std::string(TRICKLET_TEST_DATA) + "/cli/" + name;
#ifdef _WIN32
  path = "Z:" + path;
#endif
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST(BenchDeals, AreTheSameOnEveryMachine) {
  const std::vector<std::string> expected = fixtureLines("bench_deals.txt");
  const std::vector<CardOwners> deals = benchDeals(static_cast<int>(expected.size()));
  ASSERT_EQ(expected.size(), 20u);
  for (std::size_t at = 0; at < deals.size(); ++at)
    EXPECT_EQ(formatPbnDeal(deals[at], NORTH), expected[at]) << "deal " << at + 1;
}

TEST(BenchDeals, TablesMatchTheGoldenFile) {
  const std::vector<std::string> deals = fixtureLines("bench_deals.txt");
  const std::vector<std::string> golden = fixtureLines("bench_tables.jsonl");
  ASSERT_EQ(golden.size(), deals.size());
  Arguments arguments{"--json"};
  std::string expected;
  for (std::size_t at = 0; at < GOLDEN_DEALS_CHECKED_HERE; ++at) {
    arguments.insert(arguments.end(), {"--deal", deals[at]});
    expected += golden[at] + "\n";
  }
  const CommandRun run = runCommand(runTable, arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
}

// The bench also checks itself: the capped table against the full one, and the card values
// along its line of play against the table; a disagreement fails it with status 1.
TEST(BenchCommand, SignatureIsPinned) {
  const CommandRun run = runCommand(runBench, {"--deals", "2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* line :
       {"tricklet-cli bench: 2 deals, one thread\n", "Full table (0..13):", "Program table (0..7):",
        "Card values (warm):", "Peak table memory:", "Nodes/second:"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  EXPECT_NE(run.out.find(PINNED_SIGNATURE), std::string::npos) << run.out;
}

TEST(BenchCommand, BadArgumentsAreUsageErrors) {
  for (const Arguments& arguments : {Arguments{"--deals", "0"}, Arguments{"--deals", "x"},
                                     Arguments{"--deals"}, Arguments{"20"}}) {
    const CommandRun run = runCommand(runBench, arguments);
    EXPECT_EQ(run.status, 2) << arguments.back();
    EXPECT_NE(run.err.find("\nusage: tricklet-cli bench"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace tricklet::cli
