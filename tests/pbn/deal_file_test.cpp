/*
 * Drives the calls that take either kind of deal file through files on disk. A scan fills the
 * DealFile and the collector's rows, and a later load finds its game by the offset kept in a row.
 * One DealFile serves several files in turn, so each scan has to replace what the one before left
 * in it.
 */
#include "pbn/deal_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "pbn_test_support.h"

namespace tricklet {
namespace {

PathText linFixturePath(const std::string& name) { return fixturePath("../lin/" + name); }

TEST(DealFile, ListsALinFilesBoardsAndLoadsThemByTheirOffsets) {
  const auto file = std::make_unique<DealFile>();
  GameRowCollector rows;
  int failure = -1;
  ASSERT_TRUE(scanDealFile(*file, linFixturePath("vugraph.lin").c_str(), rows, failure));
  EXPECT_EQ(failure, 0);
  ASSERT_EQ(rows.rows.size(), 4u);
  EXPECT_EQ(rows.rows[1].position, file->linBoards[1].position);
  EXPECT_EQ(rows.rows[1].description, "7: Club Teams (Closed Room)");
  EXPECT_EQ(rows.rows[1].names[WEST], "Fay");

  RecordedDeal deal{};
  ASSERT_TRUE(loadDealFileGame(*file, rows.rows[0].position, deal, failure));
  EXPECT_EQ(deal.declarer, SOUTH);
  EXPECT_EQ(deal.level, 4);
  EXPECT_FALSE(loadDealFileGame(*file, rows.rows[3].position, deal, failure)) << "illegal auction";
  EXPECT_EQ(failure, 0);
  // One byte past a board's start is not a listed offset, so the load fails with code 0, just as
  // the illegal auction does.
  EXPECT_FALSE(loadDealFileGame(*file, rows.rows[0].position + 1, deal, failure));
  EXPECT_EQ(failure, 0);

  // A PBN file opened next is read as PBN.
  ASSERT_TRUE(scanDealFile(*file, fixturePath("club_pairs.pbn").c_str(), rows, failure));
  EXPECT_FALSE(file->isLin);
  EXPECT_TRUE(file->linBoards.empty());
  ASSERT_TRUE(loadDealFileGame(*file, rows.rows[0].position, deal, failure)) << failure;
}

TEST(DealFile, ALinNameWithoutADealIsNoValidLinFile) {
  // The extension in capitals must still select the LIN reader, although the text is PBN.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "tricklet-no-deal.LIN";
  // The temporary stream dies with this statement, which closes the file before the scan opens it.
  std::ofstream(path, std::ios::binary) << "[Event \"a PBN file by its text\"]\n";
  const auto file = std::make_unique<DealFile>();
  GameRowCollector rows;
  int failure = 0;
  EXPECT_FALSE(scanDealFile(*file, path.native().c_str(), rows, failure));
  EXPECT_EQ(failure, NOT_A_LIN_FILE);
  EXPECT_EQ(openFailureMessage(failure), openFailureMessage(NOT_A_LIN_FILE));
  EXPECT_EQ(file->reader.file, nullptr) << "no file stays open";
  std::filesystem::remove(path);

  EXPECT_FALSE(scanDealFile(*file, fixturePath("missing.lin").c_str(), rows, failure));
  EXPECT_EQ(failure, static_cast<int>(ERROR_FILE_NOT_FOUND_CODE));
}

}  // namespace
}  // namespace tricklet
