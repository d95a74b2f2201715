#include "engine/transposition_table.h"

#include <algorithm>

#include "platform/memory_blocks.h"

namespace tricklet {

namespace {

std::uint32_t packSuits(SuitMask high, SuitMask low) { return (high << 13) | low; }

bool isSubset(std::uint32_t part, std::uint32_t whole) { return (part & ~whole) == 0; }

// Signatures compare as unsigned integers, westNorthLengths first.
int compareKey(LengthSignature signature, const TtNode& node) {
  if (signature.westNorthLengths != node.westNorthLengths)
    return signature.westNorthLengths < node.westNorthLengths ? -1 : 1;
  if (signature.eastSouthLengths != node.eastSouthLengths)
    return signature.eastSouthLengths < node.eastSouthLengths ? -1 : 1;
  return 0;
}

struct EntryWords {
  std::uint32_t relevant01, relevant23, cover01, cover23;
};

EntryWords entryWords(const SearchPosition& position, const IrrelevantRanks& irrelevant) {
  const SuitMask* inPlay = position.inPlay;
  return {packSuits(inPlay[0] & ~irrelevant[0], inPlay[1] & ~irrelevant[1]),
          packSuits(inPlay[2] & ~irrelevant[2], inPlay[3] & ~irrelevant[3]),
          packSuits(inPlay[0] | irrelevant[0], inPlay[1] | irrelevant[1]),
          packSuits(inPlay[2] | irrelevant[2], inPlay[3] | irrelevant[3])};
}

}  // namespace

int TranspositionTable::lookupPosition(const SearchPosition& position, Seat leader,
                                       LengthSignature signature, const Targets& targets,
                                       IrrelevantRanks& irrelevant) const {
  const TtNode* node = roots[position.strainIndex * 4 + leader];
  while (node) {
    const int order = compareKey(signature, *node);
    if (order == 0) break;
    node = order < 0 ? node->lower : node->higher;
  }
  if (!node) return -1;

  const std::uint32_t inPlay01 = packSuits(position.inPlay[0], position.inPlay[1]);
  const std::uint32_t inPlay23 = packSuits(position.inPlay[2], position.inPlay[3]);
  for (const TtEntry* entry = node->entries; entry; entry = entry->next) {
    // Every relevant card of the entry is in play, every card in play is covered.
    if (!isSubset(entry->relevant01, inPlay01) || !isSubset(entry->relevant23, inPlay23) ||
        !isSubset(inPlay01, entry->cover01) || !isSubset(inPlay23, entry->cover23))
      continue;
    Side side;
    if (entryBound(*entry, WEST_EAST) >= static_cast<unsigned>(targets[WEST_EAST]))
      side = WEST_EAST;
    else if (entryBound(*entry, NORTH_SOUTH) >= static_cast<unsigned>(targets[NORTH_SOUTH]))
      side = NORTH_SOUTH;
    else
      continue;
    const std::uint32_t irrelevant01 = entry->cover01 ^ entry->relevant01;
    const std::uint32_t irrelevant23 = entry->cover23 ^ entry->relevant23;
    irrelevant = {irrelevant01 >> 13, irrelevant01 & ALL_RANKS, irrelevant23 >> 13,
                  irrelevant23 & ALL_RANKS};
    return side;
  }
  return -1;
}

bool TranspositionTable::storeResult(const SearchPosition& position,
                                     const IrrelevantRanks& irrelevant, LengthSignature signature,
                                     Seat leader, int value, Side side) {
  TtNode* node = findOrAddNode(position.strainIndex, leader, signature);
  if (!node) return false;

  std::uint32_t generality = 0;
  for (SuitMask ranks : irrelevant) generality += bitLength(ranks);
  const EntryWords words = entryWords(position, irrelevant);
  const int shift = side ? NORTH_SOUTH_BOUND_SHIFT : WEST_EAST_BOUND_SHIFT;

  // The new entry goes after the last one that is more general, before the equal ones;
  // an equal entry with the same words only has its bound raised.
  TtEntry* before = nullptr;
  TtEntry* entry = node->entries;
  while (entry && (entry->boundsWord & GENERALITY_MASK) > generality) {
    before = entry;
    entry = entry->next;
  }
  for (; entry && (entry->boundsWord & GENERALITY_MASK) == generality; entry = entry->next) {
    if (entry->relevant01 != words.relevant01 || entry->relevant23 != words.relevant23 ||
        entry->cover01 != words.cover01 || entry->cover23 != words.cover23)
      continue;
    if (static_cast<unsigned>(value) > entryBound(*entry, side))
      entry->boundsWord =
          (entry->boundsWord & ~(0xFu << shift)) | (static_cast<std::uint32_t>(value) << shift);
    return true;
  }

  auto* fresh = static_cast<TtEntry*>(
      poolAllocate(pools[position.strainIndex * 4 + leader], sizeof(TtEntry)));
  if (!fresh) return true;
  fresh->relevant01 = words.relevant01;
  fresh->relevant23 = words.relevant23;
  fresh->cover01 = words.cover01;
  fresh->cover23 = words.cover23;
  fresh->boundsWord = generality | (static_cast<std::uint32_t>(value) << shift);
  TtEntry*& link = before ? before->next : node->entries;
  fresh->next = link;
  link = fresh;
  return true;
}

TtNode* TranspositionTable::findOrAddNode(int strainIndex, Seat leader, LengthSignature signature) {
  const int tree = strainIndex * 4 + leader;
  TtNode* parent = nullptr;
  bool higherSide = false;
  for (TtNode* node = roots[tree]; node;) {
    const int order = compareKey(signature, *node);
    if (order == 0) return node;
    parent = node;
    higherSide = order > 0;
    node = higherSide ? node->higher : node->lower;
  }

  auto* node = static_cast<TtNode*>(poolAllocate(pools[tree], sizeof(TtNode)));
  if (!node) return nullptr;
  node->westNorthLengths = signature.westNorthLengths;
  node->eastSouthLengths = signature.eastSouthLengths;
  node->parent = parent;
  if (!parent) {
    roots[tree] = node;
    return node;
  }
  if (higherSide) {
    parent->higher = node;
    ++parent->balance;
  } else {
    parent->lower = node;
    --parent->balance;
  }

  // Retrace towards the root until a subtree's height is unchanged or one rotation fixes it.
  for (TtNode* x = parent;;) {
    if (x->balance == 0) break;
    if (x->balance == -2) {
      if (x->lower->balance > 0) rotateLeft(x->lower, strainIndex, leader);
      rotateRight(x, strainIndex, leader);
      break;
    }
    if (x->balance == 2) {
      if (x->higher->balance < 0) rotateRight(x->higher, strainIndex, leader);
      rotateLeft(x, strainIndex, leader);
      break;
    }
    TtNode* up = x->parent;
    if (!up) break;
    up->balance += up->higher == x ? 1 : -1;
    x = up;
  }
  return node;
}

void TranspositionTable::rotateLeft(TtNode* x, int strainIndex, Seat leader) {
  TtNode* y = x->higher;
  x->balance = x->balance - 1 - std::max(y->balance, 0);
  y->balance = y->balance - 1 + std::min(x->balance, 0);
  x->higher = y->lower;
  if (y->lower) y->lower->parent = x;
  y->parent = x->parent;
  if (!x->parent)
    roots[strainIndex * 4 + leader] = y;
  else if (x->parent->lower == x)
    x->parent->lower = y;
  else
    x->parent->higher = y;
  y->lower = x;
  x->parent = y;
}

void TranspositionTable::rotateRight(TtNode* x, int strainIndex, Seat leader) {
  TtNode* y = x->lower;
  x->balance = x->balance + 1 - std::min(y->balance, 0);
  y->balance = y->balance + 1 + std::max(x->balance, 0);
  x->lower = y->higher;
  if (y->higher) y->higher->parent = x;
  y->parent = x->parent;
  if (!x->parent)
    roots[strainIndex * 4 + leader] = y;
  else if (x->parent->lower == x)
    x->parent->lower = y;
  else
    x->parent->higher = y;
  y->higher = x;
  x->parent = y;
}

void* TranspositionTable::obtainBlock() {
  if (blockLimit && blocksHeld >= blockLimit) return nullptr;
  void* block = obtainMemoryBlock();
  if (!block) return nullptr;
  blocksPeak = std::max(blocksPeak, ++blocksHeld);
  return block;
}

void* TranspositionTable::poolAllocate(BlockPool& pool, std::size_t size) {
  const auto bytes = static_cast<std::int32_t>(size);
  if (pool.bytesLeft >= bytes) {
    void* record = pool.nextFree;
    pool.bytesLeft -= bytes;
    pool.nextFree += size;
    return record;
  }
  auto* block = static_cast<char*>(obtainBlock());
  if (!block) return nullptr;
  *reinterpret_cast<void**>(block) = pool.newestBlock;
  pool.newestBlock = block;
  char* record = block + sizeof(void*);
  pool.bytesLeft = static_cast<std::int32_t>(BLOCK_SIZE - sizeof(void*) - size);
  pool.nextFree = record + size;
  return record;
}

void TranspositionTable::freeTranspositionTable() {
  for (BlockPool& pool : pools) {
    for (void* block = pool.newestBlock; block;) {
      void* older = *static_cast<void**>(block);
      releaseMemoryBlock(block);
      block = older;
    }
    pool = BlockPool{0, nullptr, nullptr};
  }
  blocksHeld = 0;
}

void TranspositionTable::clearTranspositionTable() {
  freeTranspositionTable();
  for (TtNode*& root : roots) root = nullptr;
}

}  // namespace tricklet
