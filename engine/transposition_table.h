// The transposition table: for positions at the start of a trick, which side was proven to
// reach how many of the remaining tricks. One entry covers every position with the same
// leader, the same lengths, the same relevant cards in play and any of the irrelevant low
// cards. Results are lower bounds valid for any targets, so they live as long as the deal.
// Twenty trees (strainIndex * 4 + leader), each an AVL tree keyed by the length signature
// with a list of entries per node; records are carved from 64 KiB blocks of the memory seam
// and never freed one by one. A direct-mapped index in front of each tree finds most nodes
// without the walk, whose every level costs a cache miss.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/search_types.h"

namespace tricklet {

// One proven result. The suits are packed in pairs, suit 0 (2) in bits 13..25 and suit 1 (3)
// in bits 0..12. The irrelevant ranks of a suit are always its n lowest, so n stands for them,
// and what a matching position may hold (the cover: relevant or irrelevant) follows from the
// relevant cards; fewer bytes an entry mean fewer cache lines a scan.
//   boundsWord: bits 4s..4s+3 n of suit s, bits 16..21 generality (the sum of the four n),
//               bits 24..27 West-East lower bound, bits 28..31 North-South lower bound.
struct TtEntry {
  std::uint32_t relevant01;  // the relevant cards that were in play
  std::uint32_t relevant23;
  std::uint32_t boundsWord;
};
static_assert(sizeof(TtEntry) == 12, "TtEntry is three packed words");

// A node's entries form one list in order of decreasing generality, those of one generality
// in order of their relevant cards, kept in chunks of consecutive entries: a lookup walks
// many entries of one node, and a chain of single records would cost a cache miss for each.
// With the chunk summaries, longer chunks only waste memory in the many nodes with few
// entries; the order makes the summaries rule out more chunks.
constexpr std::uint32_t ENTRY_CHUNK_CAPACITY = 16;
struct TtEntryChunk {
  TtEntryChunk* next;
  std::uint32_t count;
  // What every entry's relevant cards hold, and what some entry's cover holds: a position
  // that misses the one or exceeds the other matches no entry here.
  std::uint32_t commonRelevant01;
  std::uint32_t commonRelevant23;
  std::uint32_t anyCover01;
  std::uint32_t anyCover23;
  TtEntry entries[ENTRY_CHUNK_CAPACITY];
};

// The node's first chunk lives in the node, so a lookup's first entries come with its key.
struct TtNode {
  std::uint32_t westNorthLengths;
  std::uint32_t eastSouthLengths;
  TtNode* lower;
  TtNode* higher;
  TtEntryChunk entries;
  TtNode* parent;
  std::int32_t balance;  // height of higher minus height of lower, -1..+1 between operations
};

static_assert(sizeof(void*) != 8 || (sizeof(TtEntryChunk) == 224 && sizeof(TtNode) == 264),
              "table records grew on 64-bit targets");
static_assert(sizeof(void*) != 4 || (sizeof(TtEntryChunk) == 216 && sizeof(TtNode) == 240),
              "table records grew on 32-bit targets");

// Bump allocation from a chain of blocks; the first word of each block links to the block
// obtained before it.
struct BlockPool {
  std::int32_t bytesLeft;
  char* nextFree;
  void* newestBlock;
};

constexpr int TABLE_TREES = 20;
constexpr int NODE_INDEX_BITS = 12;  // 4096 index slots per tree
constexpr int GENERALITY_SHIFT = 16;
constexpr int WEST_EAST_BOUND_SHIFT = 24;
constexpr int NORTH_SOUTH_BOUND_SHIFT = 28;

inline unsigned entryBound(const TtEntry& entry, Side side) {
  return (entry.boundsWord >> (side ? NORTH_SOUTH_BOUND_SHIFT : WEST_EAST_BOUND_SHIFT)) & 0xF;
}

inline unsigned entryGenerality(const TtEntry& entry) {
  return (entry.boundsWord >> GENERALITY_SHIFT) & 0x3F;
}

class TranspositionTable {
 public:
  TranspositionTable();
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;
  ~TranspositionTable() { freeTranspositionTable(); }

  // The side proven to reach its target from position with this leader (irrelevant
  // filled), or -1 when nothing is known.
  int lookupPosition(const SearchPosition& position, Seat leader, LengthSignature signature,
                     const Targets& targets, IrrelevantRanks& irrelevant) const {
    return lookupInNode(positionNode(position.strainIndex, leader, signature), position, targets,
                        irrelevant);
  }

  // The two halves of lookupPosition, so that a search can keep the node for its store: the
  // node of these (null when none yet), and what it knows of position.
  TtNode* positionNode(int strainIndex, Seat leader, LengthSignature signature) const {
    return findNode(strainIndex * 4 + leader, signature);
  }
  int lookupInNode(const TtNode* node, const SearchPosition& position, const Targets& targets,
                   IrrelevantRanks& irrelevant) const;

  // Starts fetching what a lookupPosition of these reads first (the node's key, its first
  // chunk's summary and entries), so that the cache misses overlap the work before it.
  void prefetchPosition(int strainIndex, Seat leader, LengthSignature signature) const {
    const TtNode* node = indexSlot(strainIndex * 4 + leader, signature);
    if (node) {
      __builtin_prefetch(node);
      __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
      __builtin_prefetch(reinterpret_cast<const char*>(node) + 128);
    }
  }

  // Records that side takes at least value tricks from position. False when no node could
  // be added for lack of memory: the caller must then stop the search and clear the table.
  // An entry that finds no memory is simply not stored.
  bool storeResult(const SearchPosition& position, const IrrelevantRanks& irrelevant,
                   LengthSignature signature, Seat leader, int value, Side side) {
    return storeResult(nullptr, position, irrelevant, signature, leader, value, side);
  }
  // The same with the position's node when the caller knows it already (or null), which
  // spares finding it again.
  bool storeResult(TtNode* known, const SearchPosition& position, const IrrelevantRanks& irrelevant,
                   LengthSignature signature, Seat leader, int value, Side side);

  TtNode* findOrAddNode(int strainIndex, Seat leader, LengthSignature signature);
  void* poolAllocate(BlockPool& pool, std::size_t size);
  void rotateLeft(TtNode* node, int strainIndex, Seat leader);
  void rotateRight(TtNode* node, int strainIndex, Seat leader);

  // Releases every block of every pool; the trees must not be used afterwards.
  void freeTranspositionTable();
  // Releases every block and empties every tree.
  void clearTranspositionTable();

  // At most this many blocks are held at once; a further request fails as if the system
  // had refused it. 0 means no limit of our own.
  void setBlockLimit(std::size_t blocks) { blockLimit = blocks; }
  std::size_t blocksInUse() const { return blocksHeld; }
  std::size_t peakBlocks() const { return blocksPeak; }
  void resetPeakBlocks() { blocksPeak = blocksHeld; }

  const TtNode* root(int strainIndex, Seat leader) const { return roots[strainIndex * 4 + leader]; }

 private:
  void* obtainBlock();
  // The node of signature in tree, through the index; the tree is walked only on a miss,
  // and then the index remembers what the walk found.
  TtNode* findNode(int tree, LengthSignature signature) const;
  TtNode*& indexSlot(int tree, LengthSignature signature) const;
  // y takes x's place under x's parent, or as the root of the tree.
  void replaceInParent(TtNode* x, TtNode* y, int tree);
  // Inserts entry before position index of chunk; an entry that finds no memory is dropped.
  void insertEntry(TtEntryChunk* chunk, std::uint32_t index, const TtEntry& entry, BlockPool& pool);

  TtNode* roots[TABLE_TREES] = {};
  // A cache of the trees, hence mutable: lookups fill it. Empty slots hold null.
  mutable std::vector<TtNode*> nodeIndex;
  BlockPool pools[TABLE_TREES] = {};
  std::size_t blockLimit = 0;
  std::size_t blocksHeld = 0;
  std::size_t blocksPeak = 0;
};

}  // namespace tricklet
