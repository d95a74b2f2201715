// The transposition table: for positions at the start of a trick, which side was proven
// to reach how many of the remaining tricks. Lives as long as the deal; its memory comes
// in 64 KiB blocks from the memory seam.
#pragma once

#include <cstddef>

namespace tricklet {

class TranspositionTable {
 public:
  TranspositionTable() = default;
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;
  ~TranspositionTable() { clearTranspositionTable(); }

  // Releases every block and empties every tree.
  void clearTranspositionTable();

  // At most this many blocks are obtained at once; a further request fails as if the
  // system had refused it. 0 means no limit of our own.
  void setBlockLimit(std::size_t blocks) { blockLimit = blocks; }
  std::size_t blocksInUse() const { return blocksHeld; }

 private:
  std::size_t blockLimit = 0;
  std::size_t blocksHeld = 0;
};

}  // namespace tricklet
