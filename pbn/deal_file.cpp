/*
 * Opens a deal file, decides from its first bytes and its name whether it is LIN or PBN, and lists
 * its games in a sink. A PBN file stays open in the reader, so that later loads can seek in it;
 * LIN boards are kept in the DealFile and the reader is closed. Loading takes the position of a
 * listed row and follows the branch that isLin selects. A failed scan leaves neither an open file
 * nor rows.
 */
#include "pbn/deal_file.h"

#include <algorithm>
#include <new>
#include <string>

namespace tricklet {

namespace {

// Enough of the start of a file to see whether it begins with a LIN pair.
constexpr std::uint32_t CONTENT_PROBE = 4096;

bool readAll(ByteSource& source, std::string& bytes, std::uint32_t& error) {
  unsigned char chunk[CONTENT_PROBE];
  for (;;) {
    std::uint32_t count = 0;
    if (!source.read(chunk, CONTENT_PROBE, count, error)) return false;
    // A successful read of zero bytes marks the end of the file.
    if (count == 0) return true;
    bytes.append(reinterpret_cast<const char*>(chunk), count);
  }
}

}  // namespace

bool listLinBoards(DealFile& file, const std::string& bytes, GameRowSink& sink, int& failure) {
  file.linBoards = readLinBoards(bytes);
  file.isLin = true;
  if (file.linBoards.empty()) {
    failure = NOT_A_LIN_FILE;
    return false;
  }
  for (const LinBoard& board : file.linBoards) {
    // The row points into this string and into the kept boards, so it must live until addGameRow
    // returns.
    const std::string description = linBoardDescription(board);
    GameRow row{board.position,
                description.c_str(),
                {},
                board.board.empty() ? nullptr : board.board.c_str()};
    for (int seat = 0; seat < 4; ++seat)
      if (!board.names[seat].empty()) row.names[seat] = board.names[seat].c_str();
    if (!sink.addGameRow(row)) {
      failure = static_cast<int>(ERROR_OUTOFMEMORY_CODE);
      return false;
    }
  }
  failure = 0;
  return true;
}

bool scanDealFile(DealFile& file, const PathChar* path, GameRowSink& sink, int& failure) {
  closeDealFile(file);
  sink.clearGameRows();
  PbnReader& reader = file.reader;
  if (!openPbnFile(reader, path)) {
    failure = static_cast<int>(reader.error);
    return false;
  }
  bool listed = false;
  try {
    std::string bytes;
    std::uint32_t error = 0;
    unsigned char probe[CONTENT_PROBE];
    std::uint32_t count = 0;
    if (!reader.file->read(probe, CONTENT_PROBE, count, error)) {
      failure = static_cast<int>(error);
    } else {
      bytes.assign(reinterpret_cast<const char*>(probe), count);
      if (isLinFile(path, bytes)) {
        // The probe has already taken the first bytes, so readAll appends the rest after them.
        if (!readAll(*reader.file, bytes, error))
          failure = static_cast<int>(error);
        else
          listed = listLinBoards(file, bytes, sink, failure);
        closePbnFile(reader);
      } else {
        // The probe moved the file on; the PBN scan must start again at byte 0.
        seekPbnReader(reader, 0);
        listed = scanPbnGames(reader, sink, failure);
      }
    }
  } catch (const std::bad_alloc&) {
    failure = static_cast<int>(ERROR_OUTOFMEMORY_CODE);
    listed = false;
  }
  if (listed) return true;
  closeDealFile(file);
  sink.clearGameRows();
  return false;
}

bool loadDealFileGame(DealFile& file, std::int32_t position, RecordedDeal& deal, int& failure) {
  if (!file.isLin) return loadPbnGame(file.reader, position, deal, failure);
  failure = 0;
  // The boards stand in file order.
  const auto board = std::lower_bound(
      file.linBoards.begin(), file.linBoards.end(), position,
      [](const LinBoard& listed, std::int32_t offset) { return listed.position < offset; });
  // lower_bound gives the first board at or after position, so an offset between boards is refused
  // here, as is a board with an error.
  if (board == file.linBoards.end() || board->position != position || !board->error.empty())
    return false;
  deal = board->deal;
  return true;
}

void closeDealFile(DealFile& file) {
  closePbnFile(file.reader);
  file.isLin = false;
  file.linBoards.clear();
}

}  // namespace tricklet
