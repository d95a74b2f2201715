#include "cli/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/cli/failing_writer.h"
#include "tests/cli/one_file_folder.h"

namespace tricklet::cli {
namespace {

using testing::FailingStep;
using testing::FailingWriter;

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

TEST(TemporaryPath, StaysInTheTargetsFolder) {
  const std::string name = "/data/club/week 1.pbn";
  const PathText path = temporaryPathBeside(PathText(name.begin(), name.end()), 7);
  const std::string expected = "/data/club/.week 1.pbn.7.tricklet-tmp";
  EXPECT_EQ(path, PathText(expected.begin(), expected.end()));
  const std::string bare = "x.pbn";
  const std::string bareExpected = ".x.pbn.0.tricklet-tmp";
  EXPECT_EQ(temporaryPathBeside(PathText(bare.begin(), bare.end()), 0),
            PathText(bareExpected.begin(), bareExpected.end()));
}

}  // namespace
}  // namespace tricklet::cli
