// The file whose games the Load Deal dialog lists, PBN or LIN. A PBN file stays open in its
// reader and a game is read from its offset when it is loaded; a LIN file is read whole when
// it is opened, and its boards are kept. A row's position is the offset of its game or board,
// by which it is loaded.
#pragma once

#include <string>
#include <vector>

#include "pbn/game_list.h"
#include "pbn/lin_file.h"
#include "pbn/pbn_reader.h"

namespace tricklet {

struct DealFile {
  PbnReader reader;
  bool isLin = false;
  std::vector<LinBoard> linBoards;
};

// Closes any open file, opens path and lists its games in the sink: a LIN file's boards when
// its content begins with a LIN pair or its name ends in ".lin", else the PBN games. False
// with the failure (a scan's code, or NOT_A_LIN_FILE) and no file open.
bool scanDealFile(DealFile& file, const PathChar* path, GameRowSink& sink, int& failure);

// Lists the boards of a LIN file's bytes, kept in file for loading. False with the failure
// (NOT_A_LIN_FILE when it holds no deal).
bool listLinBoards(DealFile& file, const std::string& bytes, GameRowSink& sink, int& failure);

// Reads the game of a listed row; false with failure 0 when it cannot be used.
bool loadDealFileGame(DealFile& file, std::int32_t position, RecordedDeal& deal, int& failure);

void closeDealFile(DealFile& file);

}  // namespace tricklet
