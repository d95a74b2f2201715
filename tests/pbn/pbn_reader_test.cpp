/*
 * Drives PbnReader over bytes in memory, over sources that deliver in unusual ways and over real
 * files. readChar hands out characters with each form of line end folded into a line feed, while
 * position counts the raw bytes behind them; unreadChar takes one character back, and nextToken
 * works on the same reader. A failed read or a refused seek leaves position at -1 and a system
 * code in error, and after a failed read a new seek makes the reader usable again. The tests
 * compare characters, positions and codes, since callers depend on all three.
 */
#include "pbn/pbn_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "pbn/game_tags.h"
#include "pbn/pbn_tokenizer.h"
#include "pbn_test_support.h"

namespace tricklet {
namespace {

// Every readChar up to the end, with the position after each.
std::vector<std::pair<int, int>> readAll(PbnReader& reader) {
  std::vector<std::pair<int, int>> characters;
  // A failure also returns -1, so error has to be looked at to tell it from the end of the file.
  for (int character; (character = readChar(reader)) != -1;)
    characters.emplace_back(character, reader.position);
  return characters;
}

using Reads = std::vector<std::pair<int, int>>;

// After a at 1, CR LF ends at 3, two bytes for one character, and the lone CR after b ends at 5.
// Telling that this CR stands alone takes a look at c, yet position must not count c until it is
// delivered.
TEST(ReadChar, DeliversEveryLineEndAsLineFeedAndCountsRawBytes) {
  MemoryPbn pbn("a\r\nb\rc\nd\r\re\r");
  EXPECT_EQ(readAll(pbn.reader), (Reads{{'a', 1},
                                        {'\n', 3},
                                        {'b', 4},
                                        {'\n', 5},
                                        {'c', 6},
                                        {'\n', 7},
                                        {'d', 8},
                                        {'\n', 9},
                                        {'\n', 10},
                                        {'e', 11}}))
      << "the final carriage return is dropped";
  EXPECT_EQ(pbn.reader.position, 12);
  EXPECT_EQ(pbn.reader.error, 0u);
  EXPECT_EQ(readChar(pbn.reader), -1) << "the end stays the end";
}

// After a at 1, CR CR LF is one line end of three bytes and ends at 4. In b CR CR CR LF the first
// CR stands alone at 6 and the other three bytes form one line end at 9, so deciding on a CR can
// take two bytes of lookahead.
TEST(ReadChar, TakesCrCrLfAsOneLineEnd) {
  MemoryPbn pbn("a\r\r\nb\r\r\r\nc\r\rd\r\r");
  EXPECT_EQ(readAll(pbn.reader), (Reads{{'a', 1},
                                        {'\n', 4},
                                        {'b', 5},
                                        {'\n', 6},
                                        {'\n', 9},
                                        {'c', 10},
                                        {'\n', 11},
                                        {'\n', 12},
                                        {'d', 13},
                                        {'\n', 14}}))
      << "a lone CR before CR CR LF, and CR CR before another byte or the end, stay two";
  EXPECT_EQ(pbn.reader.position, 15);
}

TEST(ReadChar, GivesBackOneCharacter) {
  MemoryPbn pbn("ab");
  EXPECT_EQ(readChar(pbn.reader), 'a');
  unreadChar(pbn.reader, 'a');
  EXPECT_EQ(pbn.reader.position, 0);
  EXPECT_EQ(readChar(pbn.reader), 'a');
  EXPECT_EQ(pbn.reader.position, 1);
  EXPECT_EQ(readChar(pbn.reader), 'b');
}

// Delivers one byte a read, as a pipe or a slow device may.
class TrickleFile final : public ByteSource {
 public:
  explicit TrickleFile(std::string text) : bytes(std::move(text)) {}
  bool read(unsigned char* buffer, std::uint32_t, std::uint32_t& count, std::uint32_t&) override {
    // A count of 0 together with a true result means the end of the file, not a failure.
    count = next < bytes.size() ? 1 : 0;
    if (count) buffer[0] = static_cast<unsigned char>(bytes[next++]);
    return true;
  }
  bool seek(std::int32_t offset, std::uint32_t&) override {
    next = static_cast<std::size_t>(offset);
    return true;
  }

 private:
  std::string bytes;
  std::size_t next = 0;
};

TEST(ReadChar, IsTheSameWhateverTheSizeOfTheFilesReads) {
  // Line ends straddling the buffer's refills.
  std::string text(PBN_BUFFER_SIZE - 1, 'x');
  // The carriage return is the last byte of the first block and its line feed the first byte of
  // the next, so the pair becomes one line end only if the pending CR survives the refill.
  text += "\r\ny\r";
  text += std::string(PBN_BUFFER_SIZE - 2, 'z');
  text += "\rw\r\n";
  MemoryPbn blocks(text);
  TrickleFile trickle(text);
  PbnReader byteByByte;
  startPbnReader(byteByByte, trickle);
  const Reads expected = readAll(byteByByte);
  EXPECT_EQ(readAll(blocks.reader), expected);
  EXPECT_EQ(expected.size(), text.size() - 2) << "two CR LF pairs";
  EXPECT_EQ(blocks.reader.position, static_cast<int>(text.size()));
}

TEST(NextToken, IsTheSameWhateverTheSizeOfTheFilesReads) {
  for (const char* name : {"club_pairs.pbn", "teams_match.pbn"}) {
    std::ifstream input(std::filesystem::path(fixturePath(name)), std::ios::binary);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(input)),
                           std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << name;
    MemoryPbn blocks(text);
    TrickleFile trickle(text);
    PbnReader byteByByte;
    startPbnReader(byteByByte, trickle);
    for (int token = 0;; ++token) {
      // Kinds without text leave the buffer alone, so both start out empty for each token;
      // otherwise the comparison below would read leftover characters.
      char text1[PBN_TEXT_SIZE] = "", text2[PBN_TEXT_SIZE] = "";
      const PbnTokenKind kind = nextToken(blocks.reader, text1);
      ASSERT_EQ(nextToken(byteByByte, text2), kind) << name << " token " << token;
      ASSERT_STREQ(text1, text2) << name << " token " << token;
      ASSERT_EQ(blocks.reader.position, byteByByte.position) << name << " token " << token;
      if (kind == PbnTokenKind::EndOfInput) break;
    }
  }
}

TEST(PbnReader, AFailedReadStopsReadingUntilASeek) {
  std::string text = "[Event \"first\"]\n";
  text += std::string(3 * PBN_BUFFER_SIZE, ' ');
  MemoryPbn pbn(text);
  // The failing offset lies among the blanks behind the tag, so the tag's four tokens come out
  // before the failure is met.
  pbn.file.failAt(2 * PBN_BUFFER_SIZE + 5, 23);
  char token[PBN_TEXT_SIZE];
  EXPECT_EQ(nextToken(pbn.reader, token), PbnTokenKind::OpenBracket);
  EXPECT_EQ(nextToken(pbn.reader, token), PbnTokenKind::Symbol);
  EXPECT_EQ(nextToken(pbn.reader, token), PbnTokenKind::String);
  EXPECT_EQ(nextToken(pbn.reader, token), PbnTokenKind::CloseBracket);
  // To a caller of nextToken the failure looks like the end of the input; error and the position
  // of -1 show the difference.
  EXPECT_EQ(nextToken(pbn.reader, token), PbnTokenKind::EndOfInput);
  EXPECT_EQ(pbn.reader.error, 23u);
  EXPECT_EQ(pbn.reader.position, -1);
  EXPECT_EQ(readChar(pbn.reader), -1);
  unreadChar(pbn.reader, 'x');
  EXPECT_EQ(pbn.reader.position, -1) << "nothing is given back in the failed state";

  // Offset 7 is the opening quote, after the bracket, Event and a blank. The closing quote is byte
  // 13, hence the position of 14 further down.
  seekPbnReader(pbn.reader, 7);
  EXPECT_EQ(pbn.reader.position, 7);
  EXPECT_EQ(pbn.reader.error, 0u);
  EXPECT_EQ(nextToken(pbn.reader, token), PbnTokenKind::String);
  EXPECT_STREQ(token, "first");

  closePbnFile(pbn.reader);
  EXPECT_EQ(pbn.reader.file, nullptr);
  EXPECT_EQ(pbn.reader.position, 14) << "closing keeps the position";
  EXPECT_EQ(readChar(pbn.reader), -1);
  EXPECT_EQ(pbn.reader.error, ERROR_INVALID_HANDLE_CODE);
}

TEST(PbnReader, SeekEmptiesBothSlots) {
  MemoryPbn pbn("a\rbc");
  EXPECT_EQ(readChar(pbn.reader), 'a');
  EXPECT_EQ(readChar(pbn.reader), '\n');  // 'b' waits in the lookahead slot
  // A b left in its slot would come out here in place of c, the byte at offset 3.
  seekPbnReader(pbn.reader, 3);
  EXPECT_EQ(readChar(pbn.reader), 'c');
  seekPbnReader(pbn.reader, -4);
  EXPECT_EQ(pbn.reader.position, -1) << "a refused seek enters the failed state";
  EXPECT_EQ(pbn.reader.error, ERROR_NEGATIVE_SEEK_CODE);
}

// A file of endless blanks that line ends interrupt where asked, so that reads reach the
// position limit without two gigabytes of data.
class EndlessFile final : public ByteSource {
 public:
  explicit EndlessFile(std::string head) : head(std::move(head)) {}
  bool read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
            std::uint32_t&) override {
    // The buffer is filled to its capacity on each call, so a reader cannot run into the end of
    // the file and has to stop by its own limit.
    for (count = 0; count < capacity; ++count, ++next)
      buffer[count] = next < head.size() ? static_cast<unsigned char>(head[next]) : ' ';
    return true;
  }
  bool seek(std::int32_t, std::uint32_t&) override {
    // The offset is ignored and the head starts over, so its bytes turn up at whatever position
    // was asked for, here just below PBN_POSITION_LIMIT.
    next = 0;
    return true;
  }

 private:
  std::string head;
  std::size_t next = 0;
};

TEST(PbnReader, StopsAtThePositionLimitWithAnOutOfMemoryCode) {
  EndlessFile blanks("ab");
  PbnReader reader;
  startPbnReader(reader, blanks);
  // Two positions are left, which a and b use up, so the third read stops. Unlike after a failed
  // read, position then stays at the limit and does not become -1.
  seekPbnReader(reader, PBN_POSITION_LIMIT - 2);
  EXPECT_EQ(readChar(reader), 'a');
  EXPECT_EQ(readChar(reader), 'b');
  EXPECT_EQ(readChar(reader), -1);
  EXPECT_EQ(reader.error, ERROR_OUTOFMEMORY_CODE);
  EXPECT_EQ(reader.position, PBN_POSITION_LIMIT);
  char token[PBN_TEXT_SIZE];
  seekPbnReader(reader, PBN_POSITION_LIMIT - 2);
  EXPECT_EQ(nextToken(reader, token), PbnTokenKind::Symbol) << "cut by the limit";
  EXPECT_EQ(nextToken(reader, token), PbnTokenKind::EndOfInput);
  EXPECT_EQ(reader.error, ERROR_OUTOFMEMORY_CODE);
  EXPECT_EQ(reader.position, PBN_POSITION_LIMIT) << "the end is never given back";

  RecordedDeal deal{};
  int failure = -1;
  EXPECT_FALSE(loadPbnGame(reader, PBN_POSITION_LIMIT - 2, deal, failure));
  EXPECT_EQ(failure, static_cast<int>(ERROR_OUTOFMEMORY_CODE)) << "a game at the limit";

  EndlessFile carriageReturn("\r\n");
  startPbnReader(reader, carriageReturn);
  seekPbnReader(reader, PBN_POSITION_LIMIT - 1);
  EXPECT_EQ(readChar(reader), -1) << "a CR LF pair cannot end at the limit";
  EXPECT_EQ(reader.error, ERROR_OUTOFMEMORY_CODE);
}

class FileOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("tricklet-pbn-" + std::to_string(std::rand()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  // GoogleTest calls this after a failed ASSERT too, so the folder does not stay behind.
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

TEST_F(FileOpening, OpensReadsAndReportsSystemCodes) {
  const std::filesystem::path file = folder / "game.pbn";
  // The temporary stream is closed at the end of this statement, so the bytes are written out
  // before the reader opens the file.
  std::ofstream(file, std::ios::binary) << "[Deal \"x\"]\r\n";
  PbnReader reader;
  ASSERT_TRUE(openPbnFile(reader, file.native().c_str()));
  // The tag has ten characters and CR LF counts as one, which makes 11 from 12 bytes.
  EXPECT_EQ(readAll(reader).size(), 11u);
  seekPbnReader(reader, 1);
  EXPECT_EQ(readChar(reader), 'D');

  EXPECT_FALSE(openPbnFile(reader, (folder / "missing.pbn").native().c_str()));
  EXPECT_EQ(reader.error, ERROR_FILE_NOT_FOUND_CODE);
  EXPECT_EQ(reader.file, nullptr) << "a failed open leaves no file open";
  // The codes tell an absent file in an existing folder from an absent folder; a path that leads
  // through a file counts as the second.
  EXPECT_FALSE(openPbnFile(reader, (folder / "missing" / "x.pbn").native().c_str()));
  EXPECT_EQ(reader.error, ERROR_PATH_NOT_FOUND_CODE);
  const std::filesystem::path throughFile = folder / "game.pbn" / "x.pbn";
  EXPECT_FALSE(openPbnFile(reader, throughFile.native().c_str())) << "a file is no folder";
  EXPECT_EQ(reader.error, ERROR_PATH_NOT_FOUND_CODE);
  EXPECT_FALSE(openPbnFile(reader, folder.native().c_str()));
  EXPECT_EQ(reader.error, ERROR_ACCESS_DENIED_CODE) << "a folder is not a file";
}

}  // namespace
}  // namespace tricklet
