#include "engine/trick_count.h"

#include <algorithm>
#include <cassert>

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

// The most tricks, at most bound, that side is proven to take of the left ones; search
// tells which side reached its targets. Each count needs a success at it and a failure one
// above. The searches start at the guess and step one trick at a time towards the count: a
// target next to the last one reuses most of its table, so a few cheap steps cost fewer
// nodes than a halving jump to a target far from the count. A stopped search may have left
// cards out of inPlay: search no more.
template <typename Search>
int provenTricks(const Engine& engine, Side side, int left, int bound, int guess,
                 const Search& search) {
  int lo = 0;
  int hi = bound;
  // Does side take at least target tricks?
  const auto reaches = [&](int target) {
    assert(target > lo && target <= hi);
    Targets targets;
    targets[side] = target;
    targets[1 - side] = left - target + 1;
    assert(targets[0] + targets[1] == left + 1 && targets[0] >= 1 && targets[1] >= 1);
    if (engine.stopRequested.load(std::memory_order_relaxed)) return false;
    return search(targets) == side;
  };
  const auto narrow = [&](int target) {
    if (reaches(target))
      lo = target;
    else
      hi = target - 1;
  };
  if (lo < hi) {
    int last = std::clamp(guess, lo + 1, hi);
    narrow(last);
    while (lo < hi) {
      last = lo == last ? lo + 1 : hi;
      narrow(last);
    }
  }
  return lo;
}

}  // namespace

template <unsigned HOOKS>
int cardValue(Engine& engine, SuitMask card, int suit, const SearchTrick& trickAfter, int guess) {
  const EngineInput& input = engine.input;
  SearchPosition& position = engine.position;
  position.inPlay[suit] &= ~card;
  const int left = input.cardsPerHand - input.trickNumber;
  const int value =
      provenTricks(engine, sideOf(input.toMove), left, left, guess, [&](Targets targets) {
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
  // Most cards of a hand are worth about the same: each group's count starts from the last.
  int guess = (input.cardsPerHand - input.trickNumber + 1) / 2;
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
      const int value =
          cardValue<HOOKS>(engine, top, suit, trickAfterCard(engine, top, suit), guess);
      guess = value;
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

// West-East's tricks with West on lead, guessed from the high cards and the trump lengths;
// the trump contract's weights fit the counts of random deals. The driver steps from the
// guess, so a close one saves searches.
int firstLeaderGuess(const SearchPosition& position, int tricks) {
  constexpr SuitMask ACE = 0x1000, KING = 0x800, QUEEN = 0x400, JACK = 0x200;
  int points[2] = {0, 0};
  int trumps[2] = {0, 0};
  for (Seat seat = 0; seat < 4; ++seat)
    for (int suit = 0; suit < 4; ++suit) {
      const SuitMask cards = cardsHeld(position, seat, suit);
      points[sideOf(seat)] += 4 * bitCount(cards & ACE) + 3 * bitCount(cards & KING) +
                              2 * bitCount(cards & QUEEN) + bitCount(cards & JACK);
      if (suit == 0 && position.trumpsActive) trumps[sideOf(seat)] += bitCount(cards);
    }
  const int all = points[0] + points[1];
  if (all == 0) return tricks / 2;
  // tricks * (1/2 + 5/8 of the points edge) + 3/5 of the trump edge, or in notrump
  // tricks * (1/2 + 1/2 of the points edge), rounded to the nearest; scaled by 40 * all to
  // whole numbers, so that every build rounds alike.
  const int edge = points[0] - points[1];
  const int scaled = position.trumpsActive
                         ? tricks * (20 * all + 25 * edge) + 24 * (trumps[0] - trumps[1]) * all
                         : tricks * (20 * all + 20 * edge);
  const int halfUp = scaled + 20 * all;
  const int guess = halfUp >= 0 ? halfUp / (40 * all) : -((-halfUp + 40 * all - 1) / (40 * all));
  return std::clamp(guess, 0, tricks);
}

// The leader side's tricks for every leader in strain; its trump suit, if any, is suit 0.
template <unsigned HOOKS>
void countStrainTricks(Engine& engine, Strain strain) {
  SearchPosition& position = engine.position;
  const int tricks = engine.input.cardsPerHand;
  const int bound = std::min(engine.contractTableBound, tricks);
  position.strainIndex = strain;
  position.trumpsActive = strain < NOTRUMP;
  // The two leaders of a side usually take the same tricks, and the other side about the
  // rest.
  int values[4];
  for (Seat leader = 0; leader < 4; ++leader) {
    const int guess = leader == 0   ? firstLeaderGuess(position, tricks)
                      : leader == 1 ? tricks - values[0]
                                    : values[leader - 2];
    const int value = values[leader] =
        provenTricks(engine, sideOf(leader), tricks, bound, guess, [&](Targets targets) {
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

#define TRICKLET_INSTANTIATE_DRIVER(HOOKS)                                        \
  template int cardValue<HOOKS>(Engine&, SuitMask, int, const SearchTrick&, int); \
  template void computeCardValuesWith<HOOKS>(Engine&);                            \
  template void computeContractTableWith<HOOKS>(Engine&, StrainSet);

TRICKLET_INSTANTIATE_DRIVER(NO_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(QUICK_TRICK_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(TABLE_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(ALL_HOOKS)
TRICKLET_INSTANTIATE_DRIVER(ALL_HOOKS | STOP_AT_NODE_HOOK)

}  // namespace tricklet
