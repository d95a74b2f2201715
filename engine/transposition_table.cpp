#include "engine/transposition_table.h"

#include <algorithm>
#include <cassert>

#include "platform/memory_blocks.h"

namespace tricklet {

namespace {

constexpr std::uint32_t packSuits(SuitMask high, SuitMask low) { return (high << 13) | low; }

constexpr std::uint32_t BOTH_SUITS = packSuits(ALL_RANKS, ALL_RANKS);
constexpr std::uint32_t IRRELEVANT_COUNTS = 0xFFFF;  // boundsWord's four n

// The ranks of a pair of suits above the irrelevant ones, packed, for each byte of
// boundsWord's counts: a table lookup is cheaper than the shifts in the scan.
struct RankPairs {
  std::uint32_t ranks[256];
};

constexpr RankPairs makeRelevantRankPairs() {
  RankPairs pairs{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    const unsigned high = std::min(byte & 0xFu, 13u), low = std::min(byte >> 4, 13u);
    pairs.ranks[byte] =
        BOTH_SUITS & ~packSuits(ranksBelow(SuitMask{1} << high), ranksBelow(SuitMask{1} << low));
  }
  return pairs;
}

constexpr RankPairs RELEVANT_RANK_PAIRS = makeRelevantRankPairs();

std::uint32_t relevantRanks01(const TtEntry& entry) {
  return RELEVANT_RANK_PAIRS.ranks[entry.boundsWord & 0xFF];
}
std::uint32_t relevantRanks23(const TtEntry& entry) {
  return RELEVANT_RANK_PAIRS.ranks[(entry.boundsWord >> 8) & 0xFF];
}

// Signatures compare as unsigned integers, westNorthLengths first.
int compareKey(LengthSignature signature, const TtNode& node) {
  if (signature.westNorthLengths() != node.westNorthLengths)
    return signature.westNorthLengths() < node.westNorthLengths ? -1 : 1;
  if (signature.eastSouthLengths() != node.eastSouthLengths)
    return signature.eastSouthLengths() < node.eastSouthLengths ? -1 : 1;
  return 0;
}

// The entry's card words and counts for the position, with no bounds yet.
TtEntry entryFor(const SearchPosition& position, const IrrelevantRanks& irrelevant) {
  const SuitMask* inPlay = position.inPlay;
  std::uint32_t counts = 0, generality = 0;
  for (int suit = 0; suit < 4; ++suit) {
    assert((irrelevant[suit] & (irrelevant[suit] + 1)) == 0);  // the lowest ranks only
    const auto count = static_cast<std::uint32_t>(bitLength(irrelevant[suit]));
    counts |= count << (4 * suit);
    generality += count;
  }
  return {packSuits(inPlay[0] & ~irrelevant[0], inPlay[1] & ~irrelevant[1]),
          packSuits(inPlay[2] & ~irrelevant[2], inPlay[3] & ~irrelevant[3]),
          counts | generality << GENERALITY_SHIFT};
}

// A node's entries run from the most general down, so that the most general match is met
// first; entries of one generality are ordered by their relevant cards read as one number,
// so that a chunk's entries mostly share their high cards and its summary rules out the
// positions whose high cards differ.
std::uint64_t listPlace(const TtEntry& entry) {
  const std::uint64_t generality = entryGenerality(entry);
  assert(generality <= 4 * 13);
  return (4 * 13 - generality) << 52 | std::uint64_t{entry.relevant01} << 26 | entry.relevant23;
}

bool sameCards(const TtEntry& a, const TtEntry& b) {
  return a.relevant01 == b.relevant01 && a.relevant23 == b.relevant23 &&
         (a.boundsWord & IRRELEVANT_COUNTS) == (b.boundsWord & IRRELEVANT_COUNTS);
}

void emptySummary(TtEntryChunk& chunk) {
  chunk.commonRelevant01 = chunk.commonRelevant23 = ~std::uint32_t{0};
  chunk.anyCover01 = chunk.anyCover23 = 0;
}

void addToSummary(TtEntryChunk& chunk, const TtEntry& entry) {
  chunk.commonRelevant01 &= entry.relevant01;
  chunk.commonRelevant23 &= entry.relevant23;
  chunk.anyCover01 |= entry.relevant01 | (BOTH_SUITS & ~relevantRanks01(entry));
  chunk.anyCover23 |= entry.relevant23 | (BOTH_SUITS & ~relevantRanks23(entry));
}

void summarise(TtEntryChunk& chunk) {
  emptySummary(chunk);
  for (std::uint32_t k = 0; k < chunk.count; ++k) addToSummary(chunk, chunk.entries[k]);
}

bool sameKey(LengthSignature signature, const TtNode& node) {
  return signature.westNorthLengths() == node.westNorthLengths &&
         signature.eastSouthLengths() == node.eastSouthLengths;
}

}  // namespace

TranspositionTable::TranspositionTable() : nodeIndex(std::size_t{TABLE_TREES} << NODE_INDEX_BITS) {}

TtNode*& TranspositionTable::indexSlot(int tree, LengthSignature signature) const {
  const std::uint32_t mixed =
      signature.westNorthLengths() * 0x9E3779B1u ^ signature.eastSouthLengths() * 0x85EBCA77u;
  const std::size_t slot = (mixed ^ (mixed >> 15)) >> (32 - NODE_INDEX_BITS);
  return nodeIndex[(static_cast<std::size_t>(tree) << NODE_INDEX_BITS) + slot];
}

TtNode* TranspositionTable::findNode(int tree, LengthSignature signature) const {
  TtNode*& slot = indexSlot(tree, signature);
  // Every node added took its slot, and a slot only ever changes to another node: an empty
  // one means the tree holds no such node.
  if (!slot) return nullptr;
  if (sameKey(signature, *slot)) return slot;
  TtNode* node = roots[tree];
  while (node) {
    const int order = compareKey(signature, *node);
    if (order == 0) break;
    node = order < 0 ? node->lower : node->higher;
  }
  if (node) slot = node;
  return node;
}

int TranspositionTable::lookupInNode(const TtNode* node, const SearchPosition& position,
                                     const Targets& targets, IrrelevantRanks& irrelevant) const {
  if (!node) return -1;

  const std::uint32_t inPlay01 = packSuits(position.inPlay[0], position.inPlay[1]);
  const std::uint32_t inPlay23 = packSuits(position.inPlay[2], position.inPlay[3]);
  for (const TtEntryChunk* chunk = &node->entries; chunk; chunk = chunk->next) {
    if ((chunk->commonRelevant01 & ~inPlay01) | (chunk->commonRelevant23 & ~inPlay23) |
        (inPlay01 & ~chunk->anyCover01) | (inPlay23 & ~chunk->anyCover23))
      continue;
    for (const TtEntry* entry = chunk->entries; entry != chunk->entries + chunk->count; ++entry) {
      // Above the irrelevant ranks the position holds exactly the relevant cards; one
      // branch for all suits, as most entries fail and the order is unpredictable.
      const std::uint32_t misfits = ((inPlay01 ^ entry->relevant01) & relevantRanks01(*entry)) |
                                    ((inPlay23 ^ entry->relevant23) & relevantRanks23(*entry));
      if (misfits) continue;
      Side side;
      if (entryBound(*entry, WEST_EAST) >= static_cast<unsigned>(targets[WEST_EAST]))
        side = WEST_EAST;
      else if (entryBound(*entry, NORTH_SOUTH) >= static_cast<unsigned>(targets[NORTH_SOUTH]))
        side = NORTH_SOUTH;
      else
        continue;
      const std::uint32_t ranks01 = BOTH_SUITS & ~relevantRanks01(*entry);
      const std::uint32_t ranks23 = BOTH_SUITS & ~relevantRanks23(*entry);
      irrelevant = {ranks01 >> 13, ranks01 & ALL_RANKS, ranks23 >> 13, ranks23 & ALL_RANKS};
      return side;
    }
  }
  return -1;
}

bool TranspositionTable::storeResult(TtNode* known, const SearchPosition& position,
                                     const IrrelevantRanks& irrelevant, LengthSignature signature,
                                     Seat leader, int value, Side side) {
  assert(!known || sameKey(signature, *known));
  TtNode* node = known ? known : findOrAddNode(position.strainIndex, leader, signature);
  if (!node) return false;

  const TtEntry fresh = entryFor(position, irrelevant);
  const int shift = side ? NORTH_SOUTH_BOUND_SHIFT : WEST_EAST_BOUND_SHIFT;
  const auto bound = static_cast<std::uint32_t>(value) << shift;

  // The new entry goes before the first one that does not come before it; an entry with
  // the same words only has its bound raised.
  const std::uint64_t place = listPlace(fresh);
  TtEntryChunk* insertChunk = nullptr;
  std::uint32_t insertIndex = 0;
  TtEntryChunk* last = nullptr;
  for (TtEntryChunk* chunk = &node->entries; chunk && !insertChunk; chunk = chunk->next) {
    last = chunk;
    // A chunk whose last entry comes before the new one holds no place for it.
    if (chunk->count && listPlace(chunk->entries[chunk->count - 1]) < place) continue;
    for (std::uint32_t k = 0; k < chunk->count; ++k) {
      if (listPlace(chunk->entries[k]) < place) continue;
      insertChunk = chunk;
      insertIndex = k;
      break;
    }
  }
  if (insertChunk) {
    TtEntryChunk* chunk = insertChunk;
    for (std::uint32_t k = insertIndex;; ++k) {
      if (k == chunk->count) {
        chunk = chunk->next;
        k = 0;
        if (!chunk) break;
      }
      TtEntry& entry = chunk->entries[k];
      if (listPlace(entry) != place) break;
      if (!sameCards(entry, fresh)) continue;
      if (static_cast<unsigned>(value) > entryBound(entry, side))
        entry.boundsWord = (entry.boundsWord & ~(0xFu << shift)) | bound;
      return true;
    }
  } else {
    insertChunk = last;
    insertIndex = last->count;
  }
  TtEntry entry = fresh;
  entry.boundsWord |= bound;
  insertEntry(insertChunk, insertIndex, entry, pools[position.strainIndex * 4 + leader]);
  return true;
}

void TranspositionTable::insertEntry(TtEntryChunk* chunk, std::uint32_t index, const TtEntry& entry,
                                     BlockPool& pool) {
  if (chunk->count == ENTRY_CHUNK_CAPACITY) {
    // A full chunk hands its upper half to a new one linked after it.
    auto* upper = static_cast<TtEntryChunk*>(poolAllocate(pool, sizeof(TtEntryChunk)));
    if (!upper) return;
    constexpr std::uint32_t HALF = ENTRY_CHUNK_CAPACITY / 2;
    std::copy(chunk->entries + HALF, chunk->entries + ENTRY_CHUNK_CAPACITY, upper->entries);
    upper->count = ENTRY_CHUNK_CAPACITY - HALF;
    chunk->count = HALF;
    upper->next = chunk->next;
    chunk->next = upper;
    summarise(*chunk);
    summarise(*upper);
    if (index > HALF) {
      chunk = upper;
      index -= HALF;
    }
  }
  // A new chunk's memory is zero-filled, which is no empty summary.
  if (chunk->count == 0) emptySummary(*chunk);
  std::copy_backward(chunk->entries + index, chunk->entries + chunk->count,
                     chunk->entries + chunk->count + 1);
  chunk->entries[index] = entry;
  ++chunk->count;
  addToSummary(*chunk, entry);
}

TtNode* TranspositionTable::findOrAddNode(int strainIndex, Seat leader, LengthSignature signature) {
  const int tree = strainIndex * 4 + leader;
  TtNode*& slot = indexSlot(tree, signature);
  if (slot && sameKey(signature, *slot)) return slot;
  // One walk finds the node or the parent of the new one.
  TtNode* parent = nullptr;
  bool higherSide = false;
  for (TtNode* node = roots[tree]; node;) {
    const int order = compareKey(signature, *node);
    if (order == 0) return slot = node;
    parent = node;
    higherSide = order > 0;
    node = higherSide ? node->higher : node->lower;
  }

  auto* node = static_cast<TtNode*>(poolAllocate(pools[tree], sizeof(TtNode)));
  if (!node) return nullptr;
  node->westNorthLengths = signature.westNorthLengths();
  node->eastSouthLengths = signature.eastSouthLengths();
  node->parent = parent;
  slot = node;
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
    assert(x->balance >= -2 && x->balance <= 2);
    if (x->balance == 0) break;
    if (x->balance == -2) {
      if (x->lower->balance > 0) rotateLeft(x->lower, strainIndex, leader);
      rotateRight(x, strainIndex, leader);
      // After an insertion one rotation leaves the subtree balanced at its root.
      assert(x->parent->balance == 0 && x->balance >= -1 && x->balance <= 1);
      break;
    }
    if (x->balance == 2) {
      if (x->higher->balance < 0) rotateRight(x->higher, strainIndex, leader);
      rotateLeft(x, strainIndex, leader);
      assert(x->parent->balance == 0 && x->balance >= -1 && x->balance <= 1);
      break;
    }
    TtNode* up = x->parent;
    if (!up) break;
    up->balance += up->higher == x ? 1 : -1;
    x = up;
  }
  return node;
}

void TranspositionTable::replaceInParent(TtNode* x, TtNode* y, int tree) {
  y->parent = x->parent;
  if (!x->parent)
    roots[tree] = y;
  else if (x->parent->lower == x)
    x->parent->lower = y;
  else
    x->parent->higher = y;
}

void TranspositionTable::rotateLeft(TtNode* x, int strainIndex, Seat leader) {
  TtNode* y = x->higher;
  assert(y);
  x->balance = x->balance - 1 - std::max(y->balance, 0);
  y->balance = y->balance - 1 + std::min(x->balance, 0);
  x->higher = y->lower;
  if (y->lower) y->lower->parent = x;
  replaceInParent(x, y, strainIndex * 4 + leader);
  y->lower = x;
  x->parent = y;
}

void TranspositionTable::rotateRight(TtNode* x, int strainIndex, Seat leader) {
  TtNode* y = x->lower;
  assert(y);
  x->balance = x->balance + 1 - std::min(y->balance, 0);
  y->balance = y->balance + 1 + std::max(x->balance, 0);
  x->lower = y->higher;
  if (y->higher) y->higher->parent = x;
  replaceInParent(x, y, strainIndex * 4 + leader);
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
  std::fill(nodeIndex.begin(), nodeIndex.end(), nullptr);
}

void TranspositionTable::clearTranspositionTable() {
  freeTranspositionTable();
  for (TtNode*& root : roots) root = nullptr;
}

}  // namespace tricklet
