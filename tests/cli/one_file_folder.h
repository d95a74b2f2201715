// A test fixture with a folder of its own holding one file, removed after the test: for
// checking that a file was replaced, or left exactly as it was with nothing beside it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tricklet::cli::testing {

class OneFileFolder : public ::testing::Test {
 protected:
  // name is UTF-8, as the tool's arguments are.
  void createFile(const std::string& name, const std::string& content) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("tricklet-" + std::string(test->test_suite_name()) + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = folder / std::filesystem::u8path(name);
    std::ofstream(file, std::ios::binary) << content;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string contents() const {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
  }

  std::filesystem::path folder;
  std::filesystem::path file;
};

}  // namespace tricklet::cli::testing
