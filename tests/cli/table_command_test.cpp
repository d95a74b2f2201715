/*
 * Runs the table command in memory and checks its text and JSON output, its messages and its exit
 * status: 0 for success, 1 when a deal was bad, 2 for wrong usage. Most tests hand over arguments
 * and input as strings and compare what comes back. One needs timing instead: Pipeline gives the
 * command two linked streams, in which reading the next line waits until enough output has been
 * written. The two sides share a mutex and a condition variable, since they may run on different
 * threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <istream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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
  // With North declaring in notrump, East leads and cashes two hearts, so North makes 0. With
  // spades as trumps North ruffs that lead and wins the second trick with the other spade, which
  // makes 2.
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
  // The second deal is written from South, so South holds the ace and North the queen. Everyone
  // follows suit, and their side takes the one trick in every strain. Seats run N, E, S, W here,
  // unlike the grid's N, S, E, W.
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
  EXPECT_EQ(
      run.err,
      "tricklet-cli table: line 3: not a valid PBN deal: 'N:AK... .AK.. ..AK. ..AK.': DA is given "
      "twice (to S and to W)\n");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
  EXPECT_NE(run.out.find("\"deal\":\"S:A... K... Q... J...\""), std::string::npos);
}

// An input line is echoed with its control characters shown and cut to 200 bytes.
TEST(TableCommand, EchoesABadLineShortAndPrintable) {
  // The 200 bytes kept of over ten million are "N:" (2), the escape character (1), "[31m" (4) and
  // 193 of the A's. The escape counts as one byte though it is shown as four characters.
  const std::string line = "N:\x1b[31m" + std::string(10 << 20, 'A');
  const CommandRun run = runTableWith({}, line + "\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli table: line 1: not a valid PBN deal: 'N:\\x1b[31m" +
                         std::string(193, 'A') + "...': '\\x1b' in N's hand is not a card\n");
}

// A pipeline of one deal a line: the next line comes only once the result of the one before
// has been written (or, should that never happen, after a long wait that fails the test).
class Pipeline {
 public:
  explicit Pipeline(std::vector<std::string> lines) : input(*this, std::move(lines)) {}

  std::istream in{&input};
  std::ostream out{&output};
  bool starved = false;  // a line waited for its predecessor's result in vain

  std::string written() {
    std::lock_guard<std::recursive_mutex> guard(lock);
    return output.str();
  }

 private:
  class Input final : public std::streambuf {
   public:
    Input(Pipeline& pipe, std::vector<std::string> lines) : pipe(pipe), lines(std::move(lines)) {}

   private:
    int underflow() override {
      if (next == lines.size()) return traits_type::eof();
      std::unique_lock<std::recursive_mutex> guard(pipe.lock);
      // A text grid has six lines: the deal, the strains and four seats. With next lines already
      // handed out, the first line needs 0 line ends and comes at once, the second needs 6.
      const auto resultsWritten = [&] {
        const std::string text = pipe.output.str();
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= 6 * next;
      };
      // Waiting releases the mutex, which Output needs in order to write. After a timeout the line
      // is handed over all the same, so the run can end and the test can report it.
      if (!pipe.changed.wait_for(guard, std::chrono::seconds(30), resultsWritten))
        pipe.starved = true;
      // The stream reads straight out of current, which therefore stays unchanged until it is used
      // up. It holds a single line, so no later one is buffered early. Lines must not be empty,
      // because current[0] is returned.
      current = lines[next++];
      setg(&current[0], &current[0], &current[0] + current.size());
      return traits_type::to_int_type(current[0]);
    }
    Pipeline& pipe;
    std::vector<std::string> lines;
    std::size_t next = 0;
    std::string current;
  };
  class Output final : public std::stringbuf {
   public:
    explicit Output(Pipeline& pipe) : pipe(pipe) {}

   private:
    // Notifies once the text is in the buffer, so that a woken reader counts the new line ends.
    std::streamsize xsputn(const char* text, std::streamsize count) override {
      std::lock_guard<std::recursive_mutex> guard(pipe.lock);
      const std::streamsize put = std::stringbuf::xsputn(text, count);
      pipe.changed.notify_all();
      return put;
    }
    int overflow(int character) override {
      std::lock_guard<std::recursive_mutex> guard(pipe.lock);
      const int put = std::stringbuf::overflow(character);
      pipe.changed.notify_all();
      return put;
    }
    Pipeline& pipe;
  };
  // Recursive: the string buffer's xsputn may call overflow.
  std::recursive_mutex lock;
  // The _any kind is needed because std::condition_variable waits only with a lock on a
  // std::mutex.
  std::condition_variable_any changed;
  Output output{*this};
  Input input;
};

TEST(TableCommand, WritesEachResultAsItsLineArrives) {
  for (const char* workers : {"1", "4"}) {
    Pipeline pipe({std::string(SOLID_SUITS) + "\n", "S:A... K... Q... J...\n"});
    std::ostringstream err;
    EXPECT_EQ(runTable({"-j", workers}, {pipe.in, pipe.out, err}), 0) << err.str();
    EXPECT_FALSE(pipe.starved) << workers << " workers: the input was read ahead of the results";
    const std::string written = pipe.written();
    // Two grids of 6 lines give 12 line ends, and the output has one more.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 13) << written;
  }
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
    // A search with rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(run.err.rfind(std::string("tricklet-cli table: ") + test.message + "\nusage:", 0), 0u)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(TableCommand, InvalidDealArgumentFails) {
  // Hands go clockwise from North, so the missing fourth one is West's.
  const CommandRun run = runTableWith({"--deal", "N:AK... .AK.. ..AK.", "--deal", SOLID_SUITS});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "tricklet-cli table: --deal: not a valid PBN deal: 'N:AK... .AK.. ..AK.': "
            "W's hand is empty\n");
  EXPECT_NE(run.out.find(" W   0   0   2   0   2\n"), std::string::npos);
}

}  // namespace
}  // namespace tricklet::cli
