/*
 * Committed pages arrive zero-filled; MEM_RELEASE requires size 0 and frees the whole reservation.
 */
#include <windows.h>

#include "platform/memory_blocks.h"

namespace tricklet {

void* obtainMemoryBlock() {
  return VirtualAlloc(nullptr, BLOCK_SIZE, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void releaseMemoryBlock(void* block) { VirtualFree(block, 0, MEM_RELEASE); }

}  // namespace tricklet
