// The game list scan over arbitrary bytes: it ends with rows or code 0, and every row's
// offset lies inside the input and loads as a game or as "Deal is invalid." (code 0).
#include <cstdint>
#include <cstdlib>

#include "pbn/game_list.h"
#include "pbn/game_tags.h"
#include "platform/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tricklet;
  static PbnReader reader;
  MemoryFile file(data, size);
  startPbnReader(reader, file);
  GameRowCollector rows;
  int failure = -1;
  const bool scanned = scanPbnGames(reader, rows, failure);
  if (failure != 0 || scanned == rows.rows.empty()) std::abort();
  for (const GameRowCollector::Row& row : rows.rows) {
    if (row.position < 0 || static_cast<std::size_t>(row.position) > size) std::abort();
    if (row.description.empty() || row.description.size() > 255) std::abort();
    RecordedDeal deal;
    if (!loadPbnGame(reader, row.position, deal, failure) && failure != 0) std::abort();
  }
  return 0;
}
