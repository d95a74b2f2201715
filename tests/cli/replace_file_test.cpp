/*
 * Exercises the replacement of a file's contents on real files, in a temporary folder made for
 * each test. Most tests pass a writer to replaceFileContents, which drives its steps: the system's
 * writer for the real effect, one that fails at a chosen step, or one that records the temporary
 * file's state on the way. The outcome is then read back from the disk as content, mode, owner and
 * number of directory entries, the last of which reveals leftovers. A separate test pins down how
 * temporary names are formed.
 */
#include "cli/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/cli/failing_writer.h"
#include "tests/cli/one_file_folder.h"

namespace tricklet::cli {
namespace {

using testing::FailingStep;
using testing::FailingWriter;

// Starts each test from a folder holding just games.pbn. Its content has CR LF line ends, so
// comparing it also notices a change of line ends.
class ReplaceFileTest : public testing::OneFileFolder {
 protected:
  void SetUp() override { createFile("games.pbn", ORIGINAL); }
  static constexpr const char* ORIGINAL = "[Deal \"N:...\"]\r\n\r\n";
};

TEST_F(ReplaceFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  SystemFileWriter writer;
  std::string reason;
  const std::string updated(100000, 'x');
  ASSERT_TRUE(replaceFileContents(writer, file.native(), updated, reason)) << reason;
  EXPECT_EQ(contents(), updated);
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplaceFileTest, AnyFailingStepLeavesTheFileAsItWas) {
  const struct {
    FailingStep step;
    const char* reason;
  } cases[] = {{FailingStep::CREATE, "could not create a temporary file beside it"},
               {FailingStep::WRITE, "could not be written"},
               {FailingStep::FINISH, "could not be flushed to the disk"},
               {FailingStep::REPLACE, "could not be replaced"}};
  // All cases share one file and folder. That works because each failure must leave both
  // untouched; a leftover from one case would also upset the count in the later ones.
  for (const auto& c : cases) {
    FailingWriter writer(c.step);
    std::string reason;
    EXPECT_FALSE(replaceFileContents(writer, file.native(), "new content", reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(contents(), ORIGINAL) << c.reason;
    EXPECT_EQ(filesInFolder(), 1u) << c.reason;
  }
}

TEST_F(ReplaceFileTest, CreatesAMissingTarget) {
  SystemFileWriter writer;
  std::string reason;
  const std::filesystem::path fresh = folder / "fresh.pbn";
  ASSERT_TRUE(replaceFileContents(writer, fresh.native(), "abc", reason)) << reason;
  std::ifstream in(fresh, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abc");
}

// Temporaries of earlier runs for the same file are removed; other files stay.
TEST_F(ReplaceFileTest, RemovesTheTargetsStaleTemporaries) {
  // Only the first name has the whole pattern of leading dot, target's name, number and suffix.
  // The others miss it by one part each: x is no number, other.pbn is another target, and the last
  // lacks the dot.
  for (const char* name : {".games.pbn.123.tricklet-tmp", ".games.pbn.x.tricklet-tmp",
                           ".other.pbn.5.tricklet-tmp", "games.pbn.7.tricklet-tmp"})
    std::ofstream(folder / name) << "left behind";
  SystemFileWriter writer;
  std::string reason;
  ASSERT_TRUE(replaceFileContents(writer, file.native(), "new", reason)) << reason;
  EXPECT_FALSE(std::filesystem::exists(folder / ".games.pbn.123.tricklet-tmp"));
  // Four remain: the target and the three near misses.
  EXPECT_EQ(filesInFolder(), 4u);
}

TEST_F(ReplaceFileTest, RefusesAFileWithOtherNames) {
  std::filesystem::create_hard_link(file, folder / "copy.pbn");
  SystemFileWriter writer;
  std::string reason;
  EXPECT_FALSE(replaceFileContents(writer, file.native(), "new", reason));
  EXPECT_EQ(reason,
            "has other names (hard links), which replacing it would leave on the old content");
  EXPECT_EQ(contents(), ORIGINAL);
  EXPECT_EQ(filesInFolder(), 2u);
}

#ifndef _WIN32
// The system's writer, watched: what the temporary file looks like while it is written and
// once it is complete, before it replaces the target.
class WatchedWriter final : public FileWriter {
 public:
  explicit WatchedWriter(const std::filesystem::path& folder) : folder(folder) {}
  bool create(const PathText& path, const PathText& target) override {
    temporary = path;
    return system.create(path, target);
  }
  bool write(const unsigned char* bytes, std::size_t count) override {
    // Each call overwrites the count, so the check sees the state at the last write.
    namesWhileWriting = static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                                       std::filesystem::directory_iterator()));
    return system.write(bytes, count);
  }
  bool finish() override {
    // The stat comes after finish, when the file is expected to have a name. The result of finish
    // is kept and passed on, so that watching does not change the outcome.
    const bool finished = system.finish();
    struct stat status;
    if (::stat(temporary.c_str(), &status) == 0) {
      modeWhenComplete = status.st_mode & 07777;
      ownerWhenComplete = status.st_uid;
    }
    return finished;
  }
  void abandon() override { system.abandon(); }
  bool replace(const PathText& from, const PathText& to) override {
    return system.replace(from, to);
  }
  void remove(const PathText& path) override { system.remove(path); }

  std::filesystem::path folder;
  PathText temporary;
  // Start values that the checks reject: if no write or no successful stat took place, -1 names or
  // mode 0 fails the test.
  int namesWhileWriting = -1;
  mode_t modeWhenComplete = 0;
  uid_t ownerWhenComplete = 0;

 private:
  SystemFileWriter system;
};

// The new content is never readable by more than the old one was, nor by others than its
// owner; a killed run leaves no named file behind while it writes (the file has no name yet).
TEST_F(ReplaceFileTest, TheNewFileHasTheTargetsModeAndOwnerFromTheStart) {
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  // Giving a file to another owner normally needs privileges, so the owner checks run only where
  // this succeeded.
  const bool ownerChangeable = ::chown(file.c_str(), 4321, 4321) == 0;
  WatchedWriter writer(folder);
  std::string reason;
  ASSERT_TRUE(replaceFileContents(writer, file.native(), "secret", reason)) << reason;
  EXPECT_EQ(writer.modeWhenComplete, 0600u);
  EXPECT_EQ(writer.namesWhileWriting, 1) << "only the target has a name";
  struct stat status;
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  if (ownerChangeable) {
    EXPECT_EQ(writer.ownerWhenComplete, 4321u);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4321u);
  }
}

// As an editor does: the link stays a link, and the file it leads to gets the new content.
TEST_F(ReplaceFileTest, ReplacesTheFileASymbolicLinkLeadsTo) {
  const std::filesystem::path link = folder / "link.pbn";
  // A relative link target resolves from the link's own folder, so this leads to the fixture's
  // file wherever the temporary folder lies.
  std::filesystem::create_symlink("games.pbn", link);
  SystemFileWriter writer;
  std::string reason;
  ASSERT_TRUE(replaceFileContents(writer, link.native(), "new", reason)) << reason;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(contents(), "new");
  EXPECT_EQ(filesInFolder(), 2u);
}
#endif

TEST(TemporaryPath, StaysInTheTargetsFolder) {
  const std::string name = "/data/club/week 1.pbn";
  const PathText path = temporaryPathBeside(PathText(name.begin(), name.end()), 7);
  const std::string expected = "/data/club/.week 1.pbn.7.tricklet-tmp";
  EXPECT_EQ(path, PathText(expected.begin(), expected.end()));
  // A target without a folder gives a temporary path without one.
  const std::string bare = "x.pbn";
  const std::string bareExpected = ".x.pbn.0.tricklet-tmp";
  EXPECT_EQ(temporaryPathBeside(PathText(bare.begin(), bare.end()), 0),
            PathText(bareExpected.begin(), bareExpected.end()));
}

}  // namespace
}  // namespace tricklet::cli
