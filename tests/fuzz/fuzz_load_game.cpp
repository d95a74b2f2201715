// Loading a game from arbitrary bytes: it succeeds with a deal the program can install, or
// fails with code 0.
#include <cstdint>
#include <cstdlib>

#include "pbn/game_tags.h"
#include "pbn/pbn_reader.h"
#include "platform/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tricklet;
  // The reader outlives each call but the file does not, so startPbnReader has to attach it to the
  // new input before anything is loaded.
  static PbnReader reader;
  MemoryFile file(data, size);
  startPbnReader(reader, file);
  RecordedDeal deal;
  // Starts at a value neither outcome accepts, so the load must set it to 0 on success as well as
  // on failure.
  int failure = -1;
  if (!loadPbnGame(reader, 0, deal, failure)) {
    if (failure != 0) std::abort();
    return 0;
  }
  if (failure != 0 || deal.handSize < 1 || deal.handSize > 13) std::abort();
  int cards[4] = {0, 0, 0, 0};
  for (const int owner : deal.owners) {
    // An owner of -1 is a card in no hand: with handSize 5, exactly 20 cards have an owner.
    if (owner < -1 || owner > 3) std::abort();
    if (owner >= 0) ++cards[owner];
  }
  for (const int count : cards)
    if (count != deal.handSize) std::abort();
  if (deal.declarer < -1 || deal.declarer > 3 || deal.strain < 0 || deal.strain > 4) std::abort();
  if (deal.level < 0 || deal.level > 7 || (deal.handSize < 13 && deal.level != 0)) std::abort();
  for (const int card : deal.play)
    if (card < -1 || card > 51) std::abort();
  return 0;
}
