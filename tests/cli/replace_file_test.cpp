#include "cli/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/cli/failing_writer.h"

namespace tricklet::cli {
namespace {

namespace fs = std::filesystem;

using testing::FailingStep;
using testing::FailingWriter;

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("tricklet-replace-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    target = folder / "games.pbn";
    std::ofstream(target, std::ios::binary) << ORIGINAL;
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string contents() const {
    std::ifstream in(target, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  static constexpr const char* ORIGINAL = "[Deal \"N:...\"]\r\n\r\n";
  fs::path folder;
  fs::path target;
};

TEST_F(ReplaceFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  SystemFileWriter writer;
  std::string reason;
  const std::string updated(100000, 'x');
  ASSERT_TRUE(replaceFileContents(writer, target.native(), updated, reason)) << reason;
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
    EXPECT_FALSE(replaceFileContents(writer, target.native(), "new content", reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(contents(), ORIGINAL) << c.reason;
    EXPECT_EQ(filesInFolder(), 1u) << c.reason;
  }
}

TEST_F(ReplaceFileTest, CreatesAMissingTarget) {
  SystemFileWriter writer;
  std::string reason;
  const fs::path fresh = folder / "fresh.pbn";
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
