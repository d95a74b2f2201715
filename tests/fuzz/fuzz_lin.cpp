// Reading LIN boards from arbitrary bytes: every board is a deal the program can install or
// carries its reason, with a contract, play and claim in range.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pbn/lin_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tricklet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  beginsWithLinPair(bytes);
  for (const LinBoard& board : readLinBoards(bytes)) {
    if (board.position < 0 || static_cast<std::size_t>(board.position) >= size) std::abort();
    if (board.claim < -1 || board.claim > 13 || board.dealer < -1 || board.dealer > 3) std::abort();
    linBoardDescription(board);
    if (!board.error.empty()) continue;
    int cards[4] = {0, 0, 0, 0};
    for (const int owner : board.deal.owners) {
      if (owner < 0 || owner > 3) std::abort();
      ++cards[owner];
    }
    for (const int count : cards)
      if (count != 13) std::abort();
    const RecordedDeal& deal = board.deal;
    if (deal.declarer < -1 || deal.declarer > 3 || deal.strain < 0 || deal.strain > 4) std::abort();
    if (deal.level < 0 || deal.level > 7 || (deal.declarer >= 0) != (deal.level > 0)) std::abort();
    for (const int card : deal.play)
      if (card < -1 || card > 51) std::abort();
  }
  return 0;
}
