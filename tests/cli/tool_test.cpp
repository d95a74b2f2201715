/*
 * Drives the whole tool through runTool to check how it picks a command and where its usage text
 * goes. Help that was asked for goes to standard output with status 0, while usage printed because
 * of a mistake goes to standard error with status 2. The help test takes its commands and options
 * from commandTable and the expected text from printUsage, so it covers new entries without a
 * change here. Tests that name a command depend on that one being in the table.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>

#include "cli/commands.h"

namespace tricklet::cli {
namespace {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// The input is empty, so a command that went on to read it would meet its end at once.
ToolRun runToolOn(const Arguments& arguments) {
  std::istringstream in;
  std::ostringstream out, err;
  const int status = runTool(arguments, {in, out, err});
  return {status, out.str(), err.str()};
}

std::string usageOf(const Command& command) {
  std::ostringstream out;
  printUsage(out, command);
  return out.str();
}

TEST(Tool, EveryHelpFormPrintsTheUsageOnStandardOutput) {
  for (const Command& command : commandTable()) {
    const std::string usage = usageOf(command);
    EXPECT_EQ(usage.rfind(std::string("usage: tricklet-cli ") + command.name + ' ', 0), 0u);
    for (const OptionSpec& option : command.options)
      EXPECT_NE(usage.find(std::string("  ") + option.name), std::string::npos)
          << command.name << ' ' << option.name;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), 96u) << command.name << ": " << line;

    // Help wins over a stray argument before it, as the last form shows. An unknown option before
    // it is still an error, which the test of usage errors covers with --bogus.
    for (const Arguments& arguments :
         {Arguments{"help", command.name}, Arguments{"--help", command.name},
          Arguments{command.name, "--help"}, Arguments{command.name, "-h"},
          Arguments{command.name, "extra", "-h"}}) {
      const ToolRun run = runToolOn(arguments);
      EXPECT_EQ(run.status, 0) << arguments[0] << ' ' << arguments[1];
      EXPECT_EQ(run.out, usage) << arguments[0] << ' ' << arguments[1];
      EXPECT_EQ(run.err, "");
    }
  }
  for (const Arguments& arguments : {Arguments{"--help"}, Arguments{"-h"}, Arguments{"help"}}) {
    const ToolRun run = runToolOn(arguments);
    EXPECT_EQ(run.status, 0) << arguments[0];
    EXPECT_EQ(run.out.rfind("usage: tricklet-cli COMMAND [OPTIONS]\n", 0), 0u) << run.out;
    // The line break and the blanks around the name tie the match to an entry of its own, not to a
    // mention within a line or to a longer name.
    for (const Command& command : commandTable())
      EXPECT_NE(run.out.find(std::string("\n  ") + command.name + ' '), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

// A user learns from the usage which files a command takes: LIN files too, but for annotate.
TEST(Tool, UsageNamesTheFilesACommandReads) {
  for (const char* name : {"table", "list", "review"}) {
    const std::string usage = usageOf(*findCommand(name));
    EXPECT_NE(usage.find("LIN file"), std::string::npos) << usage;
    EXPECT_NE(usage.find("- for standard input"), std::string::npos) << usage;
  }
  EXPECT_EQ(usageOf(*findCommand("annotate")).find("LIN"), std::string::npos);
}

TEST(Tool, VersionIsTheProjectsOnStandardOutput) {
  const ToolRun run = runToolOn({"--version"});
  EXPECT_EQ(run.status, 0);
  // The prefix "tricklet-cli " is 13 characters long, so the version starts at index 13. The
  // assertion ends the test before a shorter text is indexed.
  ASSERT_GT(run.out.size(), 14u);
  EXPECT_EQ(run.out.rfind("tricklet-cli ", 0), 0u) << run.out;
  // The cast is needed because std::isdigit is undefined for most negative values, which a plain
  // char may have.
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(run.out[13]))) << run.out;
  EXPECT_EQ(run.out.back(), '\n');
  EXPECT_EQ(run.err, "");
}

TEST(Tool, UsageErrorsPrintTheUsageOnStandardErrorAndExitWithTwo) {
  const struct {
    Arguments arguments;
    std::string errStart;
  } cases[] = {
      {{}, "usage: tricklet-cli COMMAND [OPTIONS]\n"},
      {{"solve"}, "tricklet-cli: unknown command 'solve'\nusage: tricklet-cli COMMAND"},
      {{"help", "solve"}, "tricklet-cli: unknown command 'solve'\nusage: tricklet-cli COMMAND"},
      {{"help", "table", "list"}, "tricklet-cli: help takes one command\nusage:"},
      {{"--version", "table"}, "tricklet-cli: --version takes no arguments\nusage:"},
      {{"table", "--bogus", "--help"},
       "tricklet-cli table: unknown option '--bogus'\nusage: tricklet-cli table ["},
      {{"list", "--help=yes"},
       "tricklet-cli list: option '--help' takes no value\nusage: tricklet-cli list ["},
      {{"bench", "extra"},
       "tricklet-cli bench: unexpected argument 'extra'\nusage: tricklet-cli bench ["},
      {{"review", "-j", "0", "a.pbn"},
       "tricklet-cli review: -j needs a number of threads from 1 to 256\nusage: tricklet-cli "
       "review ["},
  };
  for (const auto& test : cases) {
    const ToolRun run = runToolOn(test.arguments);
    EXPECT_EQ(run.status, 2) << test.errStart;
    EXPECT_EQ(run.err.rfind(test.errStart, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // A command's usage error ends with the whole usage of that command.
  const ToolRun run = runToolOn({"annotate", "a.pbn"});
  const std::string usage = usageOf(*findCommand("annotate"));
  // Checked first, because for a message shorter than the usage the unsigned subtraction below
  // would wrap round and substr would throw.
  ASSERT_GE(run.err.size(), usage.size());
  EXPECT_EQ(run.err.substr(run.err.size() - usage.size()), usage);
}

}  // namespace
}  // namespace tricklet::cli
