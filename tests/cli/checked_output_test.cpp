// Output that cannot be written (a full disk, a closed pipe) fails every command with a
// message, whether the write fails at once or only when the output is flushed.
#include "cli/checked_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "cli/commands.h"

namespace tricklet::cli {
namespace {

const std::string CLUB_NIGHT = std::string(TRICKLET_TEST_DATA) + "/cli/club_night.pbn";

// Takes bytes into a buffer and fails when they are to be written out, as a full disk does.
class FullDisk final : public std::streambuf {
 public:
  FullDisk() { setp(buffer, buffer + sizeof buffer); }

 private:
  int overflow(int) override { return traits_type::eof(); }
  int sync() override { return -1; }
  char buffer[64];
};

TEST(FinishOutput, EveryCommandFailsWhenItsOutputCannotBeWritten) {
  const struct {
    int (*command)(const Arguments&, const CommandStreams&);
    const char* name;
    Arguments arguments;
    std::string input;
  } cases[] = {
      {runList, "list", {CLUB_NIGHT}, ""},
      {runList, "list", {"--json", "-"}, "[Deal \"N:A... K... Q... J...\"]\n"},
      {runTable, "table", {"--deal", "N:A... K... Q... J..."}, ""},
      {runTable, "table", {"-j", "3"}, "N:A... K... Q... J...\nN:A... K... Q... J...\n"},
      {runReview, "review", {"--game", "4", CLUB_NIGHT}, ""},
      {runAnnotate, "annotate", {"-", "-o", "-"}, "[Deal \"N:A... K... Q... J...\"]\n"},
      {runValues,
       "values",
       {"--deal", "N:A... K... Q... J...", "--strain", "NT", "--leader", "E"},
       ""},
      {runValues, "values", {"--batch"}, "N:A... K... Q... J...|NT|E\n"},
      {runBench, "bench", {"--deals", "1"}, ""},
  };
  for (const auto& test : cases) {
    std::istringstream in(test.input);
    FullDisk full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(test.command(test.arguments, {in, out, err}), 1) << test.name;
    const std::string message =
        std::string("tricklet-cli ") + test.name + ": could not write the output\n";
    EXPECT_EQ(err.str().find(message), err.str().size() - message.size()) << err.str();
  }
}

TEST(FinishOutput, KeepsTheStatusWhenTheOutputIsWritten) {
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(finishOutput({in, out, err}, "list", 0), 0);
  EXPECT_EQ(finishOutput({in, out, err}, "list", 1), 1);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace tricklet::cli
