#include "engine/trick_count.h"

#include <algorithm>

#include "engine/engine.h"

namespace tricklet {

namespace {

// The trick after the seat to move plays card of suit, from the trick in progress.
SearchTrick trickAfterCard(const Engine& engine, SuitMask card, int suit) {
  const Seat mover = engine.input.toMove;
  const SearchTrick& current = engine.input.trick;
  if (current.cardsPlayed == 0) return {1, suit, mover, card, 0, 0};
  if (suit == current.ledSuit) return afterFollowing(current, mover, card);
  if (suit == 0 && engine.position.trumpsActive) return afterTrump(current, mover, card);
  return afterDiscard(current);
}

// Every suit by one place: the suit after the old suit 0 becomes suit 0.
void rotateSuits(SuitMask masks[4]) { std::rotate(masks, masks + 1, masks + 4); }

// The most tricks, at most bound, that side is proven to take of the left ones, by halving;
// search tells which side reached its targets. A stopped search may have left cards out of
// inPlay: search no more.
template <typename Search>
int provenTricks(const Engine& engine, Side side, int left, int bound, const Search& search) {
  int lo = 0;
  int hi = bound;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    Targets targets;
    targets[side] = mid;
    targets[1 - side] = left - mid + 1;
    Side answer = 0;
    if (!engine.stopRequested.load(std::memory_order_relaxed)) answer = search(targets);
    if (answer == side)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

}  // namespace

template <unsigned HOOKS>
int cardValue(Engine& engine, SuitMask card, int suit, const SearchTrick& trickAfter) {
  const EngineInput& input = engine.input;
  SearchPosition& position = engine.position;
  position.inPlay[suit] &= ~card;
  const int left = input.cardsPerHand - input.trickNumber;
  const int value = provenTricks(engine, sideOf(input.toMove), left, left, [&](Targets targets) {
    IrrelevantRanks irrelevant = allIrrelevant();
    return afterCard<HOOKS>(engine, targets, trickAfter, nextSeat(input.toMove), irrelevant);
  });
  position.inPlay[suit] |= card;
  return value;
}

template <unsigned HOOKS>
void computeCardValuesWith(Engine& engine) {
  const EngineInput& input = engine.input;
  const SearchTrick& trick = input.trick;
  const SearchPosition& position = engine.position;
  const Seat mover = input.toMove;
  const int row = input.playIndex;
  const bool following = trick.cardsPlayed > 0;
  const bool canFollow = following && cardsHeld(position, mover, trick.ledSuit) != 0;
  for (Suit external = 0; external < 4; ++external) {
    const int suit = input.suitMap[external];
    if (canFollow && suit != trick.ledSuit) continue;
    SuitMask mine = cardsHeld(position, mover, suit);
    SuitMask separators = position.inPlay[suit] & ~mine;
    // The card winning the trick splits the mover's cards into those that beat it and not.
    if (following && ((suit == trick.ledSuit && trick.trumpsInTrick == 0) ||
                      (suit == 0 && trick.trumpsInTrick > 0)))
      separators |= trick.winningRankBit;
    // One search per group of equivalent cards, from the ace down.
    while (mine) {
      const SuitMask top = highestBit(mine);
      const int value = cardValue<HOOKS>(engine, top, suit, trickAfterCard(engine, top, suit));
      for (SuitMask card = top; card && !(card & separators); card >>= 1) {
        if (!(card & mine)) continue;
        engine.cardValues[row][external * 13 + bitLength(card) - 1].store(
            value, std::memory_order_relaxed);
        mine &= ~card;
      }
    }
  }
  if (!engine.stopRequested.load(std::memory_order_relaxed)) engine.valuesReady[row].exchange(1);
}

namespace {

// The leader side's tricks for every leader in strain; its trump suit, if any, is suit 0.
template <unsigned HOOKS>
void countStrainTricks(Engine& engine, Strain strain) {
  SearchPosition& position = engine.position;
  const int tricks = engine.input.cardsPerHand;
  const int bound = std::min(engine.contractTableBound, tricks);
  position.strainIndex = strain;
  position.trumpsActive = strain < NOTRUMP;
  for (Seat leader = 0; leader < 4; ++leader) {
    const int value = provenTricks(engine, sideOf(leader), tricks, bound, [&](Targets targets) {
      IrrelevantRanks irrelevant = allIrrelevant();
      return searchLead<HOOKS>(engine, targets, leader, irrelevant);
    });
    engine.contractTable[strain][leader].store(value, std::memory_order_relaxed);
  }
}

}  // namespace

template <unsigned HOOKS>
void computeContractTableWith(Engine& engine, StrainSet strains) {
  SearchPosition& position = engine.position;
  for (Strain strain = 0; strain < 5; ++strain) {
    if (strains & strainBit(strain)) countStrainTricks<HOOKS>(engine, strain);
    // Bring the next trump suit to suit 0, in the contract's cyclic order; after the four
    // trump strains the suits are back in external order for notrump.
    if (strain < NOTRUMP) {
      for (Seat seat = 0; seat < 4; ++seat) rotateSuits(&position.holdings[seat * 4]);
      rotateSuits(position.inPlay);
    }
  }
  if (!engine.stopRequested.load(std::memory_order_relaxed)) engine.contractTableReady.exchange(1);
}

#define TRICKLET_INSTANTIATE_DRIVER(HOOKS)                                   \
  template int cardValue<HOOKS>(Engine&, SuitMask, int, const SearchTrick&); \
  template void computeCardValuesWith<HOOKS>(Engine&);                       \
  template void computeContractTableWith<HOOKS>(Engine&, StrainSet);

TRICKLET_INSTANTIATE_DRIVER(NO_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(QUICK_TRICK_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(TABLE_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(ALL_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(ALL_HOOKS | STOP_AT_NODE_HOOK)

}  // namespace tricklet
