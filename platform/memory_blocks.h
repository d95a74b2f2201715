// The seam through which the transposition table gets its memory from the operating
// system: fixed 64 KiB blocks, zero-filled, released one by one.
#pragma once

#include <cstddef>

namespace tricklet {

constexpr std::size_t BLOCK_SIZE = 65536;

// A zero-filled block of BLOCK_SIZE bytes, or nullptr when the system refuses.
void* obtainMemoryBlock();
void releaseMemoryBlock(void* block);

}  // namespace tricklet
