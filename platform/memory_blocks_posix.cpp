/*
 * Private anonymous pages arrive zero-filled; mmap reports failure as MAP_FAILED, which callers
 * get as nullptr instead.
 */
#include <sys/mman.h>

#include "platform/memory_blocks.h"

namespace tricklet {

void* obtainMemoryBlock() {
  void* block =
      mmap(nullptr, BLOCK_SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void releaseMemoryBlock(void* block) { munmap(block, BLOCK_SIZE); }

}  // namespace tricklet
