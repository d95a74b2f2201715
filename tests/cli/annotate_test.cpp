/*
 * Runs the annotate command in-process on PBN text and compares its status, messages and output
 * byte for byte. INPUT and EXPECTED are the shared pair: standard input and output are used for
 * the content tests, while the AnnotateInPlace fixture puts INPUT into a real file and checks the
 * folder afterwards. Replacement writers that fail or interfere at a chosen step stand in for the
 * file system, to show that the original file survives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "tests/cli/command_run.h"
#include "tests/cli/failing_writer.h"
#include "tests/cli/one_file_folder.h"

namespace tricklet::cli {
namespace {

using testing::CommandRun;
using testing::FailingStep;
using testing::FailingWriter;
using testing::runCommand;

// CRLF line ends, comments, Windows-1252 bytes (0xE9, 0x93, 0x94), a stale OptimumScore, an
// old table with a trailing comment and a second DoubleDummyTricks, and an invalid deal.
const std::string INPUT =
    "% PBN 2.1\r\n"
    "% Written by hand for the annotate test \xe9\r\n"
    "\r\n"
    "[Event \"Caf\xe9 night\"]\r\n"
    "[Board \"1\"]\r\n"
    "[West \"Jos\xe9\"]\r\n"
    "[Dealer \"N\"]\r\n"
    "[Vulnerable \"None\"]\r\n"
    "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
    "[OptimumScore \"NS 9999\"]\r\n"
    "{ a comment that stays \x93quoted\x94 }\r\n"
    "[Auction \"N\"]\r\n"
    "7S Pass Pass Pass\r\n"
    "\r\n"
    "[Board \"2\"]\r\n"
    "[Deal \"N:A... K... Q... J...\"]\r\n"
    "[DoubleDummyTricks \"00000000000000000000\"]\r\n"
    "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n"
    "N NT  0\r\n"
    "S NT  0 ; old\r\n"
    "[DoubleDummyTricks \"ffff\"]\r\n"
    "[Result \"1\"]\r\n"
    "\r\n"
    "[Board \"3\"]\r\n"
    "[Deal \"N:AK... .AK.. ..AK.\"]\r\n"
    "[OptimumScore \"NS 50\"]\r\n";

// Game 1 gets its score corrected in place and the new tags after its auction. Its 20 hex digits
// go N, S, E, W with NT, S, H, D, C for each, so North's "0d0d0" means 13 tricks in spades and
// diamonds. Game 2 loses its second DoubleDummyTricks, has its table filled up, and keeps the ";
// old" comment at the end of the last row. Game 3 is invalid, so even its old score stays.
const std::string EXPECTED =
    "% PBN 2.1\r\n"
    "% Written by hand for the annotate test \xe9\r\n"
    "\r\n"
    "[Event \"Caf\xe9 night\"]\r\n"
    "[Board \"1\"]\r\n"
    "[West \"Jos\xe9\"]\r\n"
    "[Dealer \"N\"]\r\n"
    "[Vulnerable \"None\"]\r\n"
    "[Deal \"N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n"
    "[OptimumScore \"NS 1510\"]\r\n"
    "{ a comment that stays \x93quoted\x94 }\r\n"
    "[Auction \"N\"]\r\n"
    "7S Pass Pass Pass\r\n"
    "[DoubleDummyTricks \"0d0d00d0d000d0d00d0d\"]\r\n"
    "[ParContract \"NS 7S\"]\r\n"
    "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n"
    "N NT  0\r\nN  S 13\r\nN  H  0\r\nN  D 13\r\nN  C  0\r\n"
    "S NT  0\r\nS  S 13\r\nS  H  0\r\nS  D 13\r\nS  C  0\r\n"
    "E NT  0\r\nE  S  0\r\nE  H 13\r\nE  D  0\r\nE  C 13\r\n"
    "W NT  0\r\nW  S  0\r\nW  H 13\r\nW  D  0\r\nW  C 13\r\n"
    "\r\n"
    "[Board \"2\"]\r\n"
    "[Deal \"N:A... K... Q... J...\"]\r\n"
    "[DoubleDummyTricks \"11111111110000000000\"]\r\n"
    "[OptimumResultTable \"Declarer;Denomination\\2R;Result\\2R\"]\r\n"
    "N NT  1\r\nN  S  1\r\nN  H  1\r\nN  D  1\r\nN  C  1\r\n"
    "S NT  1\r\nS  S  1\r\nS  H  1\r\nS  D  1\r\nS  C  1\r\n"
    "E NT  0\r\nE  S  0\r\nE  H  0\r\nE  D  0\r\nE  C  0\r\n"
    "W NT  0\r\nW  S  0\r\nW  H  0\r\nW  D  0\r\nW  C  0 ; old\r\n"
    "[Result \"1\"]\r\n"
    "\r\n"
    "[Board \"3\"]\r\n"
    "[Deal \"N:AK... .AK.. ..AK.\"]\r\n"
    "[OptimumScore \"NS 50\"]\r\n";

// Starts with the colon because the tests put the command and the file name, or "-" for standard
// input, in front.
const char* const INVALID_GAME_MESSAGE = ": game 3 (board 3): Deal is invalid: W's hand is empty\n";

TEST(Annotate, KeepsEveryOtherByteAndReplacesOldTags) {
  // Two threads must still give the games in file order, as the whole output is compared.
  const CommandRun run = runCommand(runAnnotate, {"-", "-o", "-", "-j", "2"}, INPUT);
  EXPECT_EQ(run.status, 1);  // game 3 failed; the others are still annotated
  EXPECT_EQ(run.err, std::string("tricklet-cli annotate: -") + INVALID_GAME_MESSAGE);
  EXPECT_EQ(run.out, EXPECTED);
}

// The second run meets its own tags and has to replace them with equal ones, not add another set.
// Game 3 fails in both runs and passes through unchanged.
TEST(Annotate, AnnotatingTwiceChangesNothingMore) {
  const CommandRun once = runCommand(runAnnotate, {"-", "-o", "-"}, INPUT);
  const CommandRun twice = runCommand(runAnnotate, {"-", "-o", "-"}, once.out);
  EXPECT_EQ(twice.out, once.out);
}

TEST(Annotate, AddedLinesEndLikeTheFilesLines) {
  for (const std::string lineEnd : {"\n", "\r", "\r\r\n"}) {
    const std::string input =
        "[Board \"1\"]" + lineEnd + "[Deal \"N:A... K... Q... J...\"]" + lineEnd + "1 2" + lineEnd;
    const CommandRun run = runCommand(runAnnotate, {"-", "-o", "-"}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string added =
        lineEnd + "[DoubleDummyTricks \"11111111110000000000\"]" + lineEnd + "[OptimumResultTable";
    // rfind with position 0 tests for a prefix. The line end cut from the input comes back as the
    // start of the added text, so the output must begin with the complete input, with the first
    // new tag right after it.
    EXPECT_EQ(run.out.rfind(input.substr(0, input.size() - lineEnd.size()) + added, 0), 0u)
        << run.out;
    std::string rest = run.out;
    // Take out each complete line end; a carriage return or line feed that is left over belongs to
    // a different kind of line end. With "\r\r\n" a plain "\r\n" would be found this way.
    for (std::size_t at; (at = rest.find(lineEnd)) != std::string::npos;)
      rest.erase(at, lineEnd.size());
    EXPECT_EQ(rest.find_first_of("\r\n"), std::string::npos) << "no other line end";
  }
}

TEST(Annotate, AGameThatCopiesItsDealIsAnnotatedLikeAnyOther) {
  const std::string first = "[Board \"1\"]\n[Deal \"N:A... K... Q... J...\"]";
  // The second game must keep its "#" values in the output, yet receive the same result tags as
  // the game it copies from.
  const std::string copy = "[Board \"#\"]\n[Deal \"#\"]";
  const CommandRun run = runCommand(runAnnotate, {"-", "-o", "-"}, first + "\n\n" + copy + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::size_t blank = run.out.find("\n\n");
  // Stop here if the blank line between the games is gone, since the added text is measured up to
  // it.
  ASSERT_NE(blank, std::string::npos);
  const std::string added = run.out.substr(first.size(), blank - first.size());
  EXPECT_EQ(added.rfind("\n[DoubleDummyTricks \"11111111110000000000\"]", 0), 0u) << run.out;
  // Rebuilding the whole output from its pieces shows that both games got identical additions and
  // that nothing else changed.
  EXPECT_EQ(run.out, first + added + "\n\n" + copy + added + "\n");
}

// SetUp runs before each test, so each one starts with a fresh file holding INPUT.
class AnnotateInPlace : public testing::OneFileFolder {
 protected:
  // A name outside every ANSI code page: the tool must reach files by their Unicode names.
  void SetUp() override { createFile("night \xe2\x99\xa0 Zo\xc3\xab.pbn", INPUT); }
};

TEST_F(AnnotateInPlace, ReplacesTheFile) {
  const CommandRun run = runCommand(runAnnotate, {file.u8string(), "--in-place"});
  // Status 1 comes from the invalid third game; the file is replaced all the same with the results
  // of the others.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tricklet-cli annotate: " + file.u8string() + INVALID_GAME_MESSAGE);
  EXPECT_EQ(contents(), EXPECTED);
  // One file in the folder means that no temporary file stayed behind.
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(AnnotateInPlace, AFailedWriteLeavesTheOriginalIntact) {
  // One round for each step at which saving can fail. The rounds share one file, which works
  // because each of them must leave INPUT in place.
  for (FailingStep step :
       {FailingStep::CREATE, FailingStep::WRITE, FailingStep::FINISH, FailingStep::REPLACE}) {
    FailingWriter writer(step);
    std::istringstream in;
    std::ostringstream out, err;
    const int status = runAnnotate({file.u8string(), "--in-place"}, {in, out, err}, writer);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("; nothing was changed\n"), std::string::npos) << err.str();
    EXPECT_EQ(contents(), INPUT);
    EXPECT_EQ(filesInFolder(), 1u);
  }
}

// Another program appends to the file while it is annotated: its text must not be lost.
class AppendingWriter final : public FileWriter {
 public:
  // In the initialiser the inner name is the parameter and the outer one the member.
  explicit AppendingWriter(std::filesystem::path target) : target(std::move(target)) {}
  bool create(const PathText& path, const PathText& into) override {
    return system.create(path, into);
  }
  bool write(const unsigned char* bytes, std::size_t count) override {
    // The stream is a temporary, closed at the end of the statement, so the text is on file before
    // the real write goes on. It is appended once per call, and the test expects it exactly once.
    std::ofstream(target, std::ios::binary | std::ios::app) << "[Event \"late\"]\r\n";
    return system.write(bytes, count);
  }
  bool finish() override { return system.finish(); }
  void abandon() override { system.abandon(); }
  bool replace(const PathText& from, const PathText& to) override {
    return system.replace(from, to);
  }
  void remove(const PathText& path) override { system.remove(path); }

 private:
  std::filesystem::path target;
  // Does the real work behind every override, so that only the added text sets this writer apart.
  SystemFileWriter system;
};

TEST_F(AnnotateInPlace, AFileChangedMeanwhileIsLeftAlone) {
  AppendingWriter writer(file);
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(runAnnotate({file.u8string(), "--in-place"}, {in, out, err}, writer), 1);
  EXPECT_NE(err.str().find("tricklet-cli annotate: " + file.u8string() +
                           ": the file changed while it was annotated; nothing was changed\n"),
            std::string::npos)
      << err.str();
  // The file holds the old games and the other program's text, without annotations.
  EXPECT_EQ(contents(), INPUT + "[Event \"late\"]\r\n");
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST(AnnotateErrors, UsageAndFileFailures) {
  // Status 2 stands for a command line that is refused: no file, no output chosen, two inputs for
  // one output, two kinds of output, or standard input edited in place. Status 1 stands for a file
  // that cannot be read.
  const struct {
    Arguments arguments;
    int status;
  } cases[] = {
      {{}, 2},
      {{"a.pbn"}, 2},
      {{"a.pbn", "b.pbn", "-o", "-"}, 2},
      {{"a.pbn", "-o", "-", "--in-place"}, 2},
      {{"-", "--in-place"}, 2},
      {{"no-such-file.pbn", "-o", "-"}, 1},
  };
  for (const auto& c : cases) {
    const CommandRun run = runCommand(runAnnotate, c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, "");
  }
  const CommandRun missing = runCommand(runAnnotate, {"no-such-file.pbn", "-o", "-"});
  EXPECT_EQ(missing.err, "tricklet-cli annotate: no-such-file.pbn: File could not be opened.\n");
  // The closing bracket is missing; the message gives the position where the tag begins, not where
  // the bracket was expected.
  const CommandRun notPbn = runCommand(runAnnotate, {"-", "-o", "-"}, "[Board \"1\"\n");
  EXPECT_EQ(notPbn.status, 1);
  EXPECT_EQ(
      notPbn.err,
      "tricklet-cli annotate: -: File is not a valid PBN file. (line 1, column 1: a tag needs "
      "a name, a value in quotes and a closing bracket)\n");
}

}  // namespace
}  // namespace tricklet::cli
