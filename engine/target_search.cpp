#include "engine/target_search.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "engine/later_tricks.h"
#include "engine/move_generation.h"
#include "engine/quick_tricks.h"
#include "engine/rank_compression.h"
#include "engine/won_follows.h"
#include "engine/won_leads.h"
#include "engine/won_second_cards.h"

namespace tricklet {

namespace {

// One opponent of seat holds as many cards of suit above seat's cards (length of them) as
// seat holds, so that they seldom take a trick.
bool opponentBeatsEveryCard(const SearchPosition& position, Seat seat, int suit, SuitMask cards,
                            int length) {
  const SuitMask above = ranksAbove(highestBit(cards));
  return bitCount(cardsHeld(position, nextSeat(seat), suit) & above) >= length ||
         bitCount(cardsHeld(position, nextSeat(partnerOf(seat)), suit) & above) >= length;
}

// The opponents of seat together hold as many cards of suit above seat's cards as seat holds:
// none of seat's cards takes a trick in the suit unless the opponents throw their high cards.
bool opponentsBeatEveryCard(const SearchPosition& position, Seat seat, int suit, SuitMask cards,
                            int length) {
  const SuitMask theirs = cardsHeld(position, nextSeat(seat), suit) |
                          cardsHeld(position, nextSeat(partnerOf(seat)), suit);
  return bitCount(theirs & ranksAbove(highestBit(cards))) >= length;
}

// Seat holds the two highest cards of suit and, besides the card it plays to this trick, more
// of the suit than either opponent holds: a suit seat can run once on lead.
bool headsLongSuit(const SearchPosition& position, Seat seat, int suit) {
  const SuitMask mine = cardsHeld(position, seat, suit);
  const SuitMask others = position.inPlay[suit] & ~mine;
  const SuitMask masters = others ? mine & ranksAbove(highestBit(others)) : mine;
  const int opponents = std::max(bitCount(cardsHeld(position, nextSeat(seat), suit)),
                                 bitCount(cardsHeld(position, nextSeat(partnerOf(seat)), suit)));
  return clearLowestBit(masters) && bitCount(mine) - 1 > opponents;
}

// The ruffs to try first when the next hand can overruff: the lowest above all his trumps,
// which wins the trick, then the lowest above all but his top trump, which costs him that, and
// so on down his trumps. tops are the mover's trump candidates, which ruff updates.
template <typename Ruff>
bool ruffsAgainstOverruff(const SuitMask& tops, SuitMask ruffs, SuitMask overrufferTrumps,
                          Ruff ruff) {
  for (SuitMask his = overrufferTrumps; his; his &= ~highestBit(his)) {
    const SuitMask above = tops & ruffs & ranksAbove(highestBit(his));
    if (above && ruff(lowestBit(above))) return true;
  }
  return false;
}

// The second hand's card of a SecondCardKind when it follows suit: tops are its candidates,
// thirds the third hand's cards of the suit.
SuitMask followingCard(int kind, SuitMask tops, SuitMask leadCard, SuitMask thirds) {
  switch (kind) {
    case LOWEST_SECOND_CARD:
      return lowestBit(tops);
    case CHEAPEST_SECOND_CARD:
      return lowestBit(tops & ranksAbove(leadCard));
    case COVER_SECOND_CARD:
      return lowestBit(tops & ranksAbove(highestBit(thirds | leadCard)));
    default:
      return highestBit(tops);
  }
}

// How a lead stands to the cards after it, which decides between ducking and winning: the
// key of the second hand's won cards when it follows suit. Whether he can beat the lead,
// whether the third hand can beat his cheapest winner, and whether partner tops both.
unsigned followingLayout(SuitMask leadCard, SuitMask cheapest, SuitMask thirds, SuitMask fourths) {
  return (cheapest ? 1u : 0u) | (holdsTop(thirds, cheapest) ? 2u : 0u) |
         (holdsTop(fourths, thirds | leadCard) ? 4u : 0u);
}

template <unsigned HOOKS>
class TargetSearch {
 public:
  explicit TargetSearch(Engine& engine)
      : engine(engine), position(engine.position), handLengths(lengthSignature(position)) {
    const bool newHoldings = engine.compression.useHoldings(position);
    engine.failedProofs.useFor(newHoldings, position.strainIndex);
    if (newHoldings) {
      engine.wonLeads.forget();
      engine.wonSecondCards.forget();
      engine.wonFollows.forget();
    }
    for (Seat seat = 0; seat < 4; ++seat) dealt[seat] = dealtLanes(position, seat);
  }

  // ownLastLead, partnersLastLead, opponentsLastLead: the suit leader, his partner or an
  // opponent led to the trick leader has just won, or -1.
  Side searchLead(Targets targets, Seat leader, IrrelevantRanks& irrelevant, int ownLastLead,
                  int partnersLastLead, int opponentsLastLead);
  Side searchFollow(Targets targets, const SearchTrick& trick, Seat mover,
                    IrrelevantRanks& irrelevant);
  Side afterCard(Targets targets, const SearchTrick& trick, Seat mover,
                 IrrelevantRanks& irrelevant);

 private:
  static constexpr bool QUICK_TRICKS = (HOOKS & QUICK_TRICK_HOOKS) != 0;
  static constexpr bool TABLE = (HOOKS & TABLE_HOOKS) != 0;
  static constexpr bool STOP_AT_NODE = (HOOKS & STOP_AT_NODE_HOOK) != 0;

  // node: the table's node of the lead position, or null.
  bool tryLead(SuitMask card, int suit, SuitGroups& groups, Seat leader, const Targets& targets,
               IrrelevantRanks& irrelevant, LengthSignature signature, TtNode* node);
  // The second hand's move loop after leader led leadCard: true when its side reaches its
  // target.
  bool secondHandAnswers(SuitMask leadCard, int suit, Seat leader, const Targets& targets,
                         IrrelevantRanks& sub);
  // A void second hand's ruffs and discards in a trump contract.
  bool secondHandRuffsOrDiscards(SuitGroups groups[4], const SearchTrick& led,
                                 const Targets& targets, IrrelevantRanks& sub);
  // The second hand's cards when it follows suit to the lead.
  bool secondHandFollows(const SearchTrick& led, Seat second, const Targets& targets,
                         IrrelevantRanks& irrelevant);
  bool tryCard(SuitMask card, int suit, SuitGroups& groups, Side side, const Targets& targets,
               const SearchTrick& trickAfter, Seat next, IrrelevantRanks& irrelevant);
  // A card of the mover's that leaves the opponents' winner on top and so loses their target
  // with the trick, not tried: the ranks that keep the trick's winner on top matter, as they
  // do once the fourth hand, an opponent, follows; its highest card leaves the most ranks
  // below the winner irrelevant.
  void markLostTrick(const SearchTrick& trickAfter, Seat next, IrrelevantRanks& irrelevant) const;
  // A failed card: its sub-search's irrelevant ranks narrow the node's, it leaves the
  // candidates, and so do the candidates that would fail the same way.
  static void pruneAfterFailure(SuitMask card, int suit, SuitGroups& groups,
                                const IrrelevantRanks& sub, IrrelevantRanks& irrelevant);
  // How early the lowest card of mover's suit (which he holds) goes among the first discards;
  // trumps: mover holds trumps in a trump contract.
  int discardPriority(Seat mover, int suit, bool trumps) const;
  // Discards from suits firstSuit..3, the mover being the seat before next; lowestOnly: only
  // the lowest card of each suit.
  bool tryDiscards(SuitGroups groups[4], int firstSuit, Side side, const Targets& targets,
                   const SearchTrick& trickAfter, Seat next, IrrelevantRanks& irrelevant,
                   bool lowestOnly = false);
  void storeInTable(TtNode* node, const IrrelevantRanks& irrelevant, LengthSignature signature,
                    Seat leader, int value, Side side);

  void countNode() {
    ++engine.nodesSearched;
    if (STOP_AT_NODE && engine.nodesSearched == engine.stopAtNode)
      engine.stopRequested.store(1, std::memory_order_relaxed);
  }

  bool stopSeen() const { return engine.stopRequested.load(std::memory_order_relaxed) != 0; }

  Engine& engine;
  SearchPosition& position;
  // The lengths of the hands in play, kept up to date card by card: a lead node needs them
  // all, and counting them there costs more than the updates.
  LengthSignature handLengths;
  std::uint64_t dealt[4];  // [seat] dealtLanes
  // The trump that took a void second hand's target when secondHandRuffsOrDiscards succeeded,
  // or 0 when a discard did: read right after it returns.
  SuitMask wonRuff = 0;
};

template <unsigned HOOKS>
void TargetSearch<HOOKS>::storeInTable(TtNode* node, const IrrelevantRanks& irrelevant,
                                       LengthSignature signature, Seat leader, int value,
                                       Side side) {
  if (engine.table.storeResult(node, position, irrelevant, signature, leader, value, side)) return;
  // No memory for a node: abandon the job with an empty table.
  engine.stopRequested.store(1, std::memory_order_relaxed);
  engine.table.clearTranspositionTable();
  engine.jobError.store(1, std::memory_order_relaxed);
}

template <unsigned HOOKS>
Side TargetSearch<HOOKS>::searchLead(Targets targets, Seat leader, IrrelevantRanks& irrelevant,
                                     int ownLastLead, int partnersLastLead, int opponentsLastLead) {
  assert(targets[0] >= 1 && targets[1] >= 1);
  assert(targets[0] + targets[1] == tricksLeft(position, 0) + 1);
  const Side side = sideOf(leader);
  // 0. The table key is known already: the probe's cache misses overlap the sure tricks.
  if (TABLE) engine.table.prefetchPosition(position.strainIndex, leader, handLengths);
  // 1. Sure tricks of the side on lead, or of the other side, unless they failed here before.
  const std::uint64_t proofKey =
      QUICK_TRICKS ? FailedProofs::keyOf(position, leader, targets[side]) : 0;
  if (QUICK_TRICKS && !engine.failedProofs.known(proofKey)) {
    if (quickTricks(position, leader, 0, 0, targets[side], irrelevant)) return side;
    if (position.trumpsActive &&
        trumpLengthTricks(position, handLengths, leader, targets[side], irrelevant))
      return side;
    if (position.trumpsActive &&
        defenderTrumpTricks(position, leader, targets[1 - side], irrelevant))
      return 1 - side;
    if (laterTricks(position, handLengths, leader, targets[1 - side], irrelevant)) return 1 - side;
    engine.failedProofs.remember(proofKey);
  }

  // 2. Lengths, for the table key and the lead order.
  const LengthSignature signature = handLengths;
  assert(signature.seatLengths == lengthSignature(position).seatLengths);

  // 3. Table probe. The node stays for the store at the end: the search below never adds it,
  // as every position under this one holds fewer cards.
  TtNode* node = nullptr;
  if (TABLE) {
    node = engine.table.positionNode(position.strainIndex, leader, signature);
    const int known = engine.table.lookupInNode(node, position, targets, irrelevant);
    if (known >= 0) return known;
  }

  // 4. Leads: one card of every suit first, the suit that last won in positions like this
  // leading, then the rest from the highest down, a suit at a time in turn.
  SuitGroups groups[4];
  findGroupsAllSuits(position, dealt[leader], 0, groups);
  SuitOrder order =
      rankLeadSuits(position, signature, leader, targets[side], ownLastLead, partnersLastLead);
  const std::uint64_t wonKey =
      WonLeads::keyOf(position.strainIndex, leader, signature, targets[side], ownLastLead,
                      partnersLastLead, opponentsLastLead);
  const WonLead won = engine.wonLeads.find(wonKey);
  if (won.suit >= 0) {
    const auto at = std::find(order.begin(), order.end(), won.suit);
    std::rotate(order.begin(), at, at + 1);
  }
  const auto lead = [&](SuitMask card, int suit, LeadCardKind kind) {
    if (!tryLead(card, suit, groups[suit], leader, targets, irrelevant, signature, node))
      return false;
    engine.wonLeads.remember(wonKey, suit, kind);
    return true;
  };
  for (int suit : order) {
    const SuitMask tops = groups[suit].tops;
    if (!tops) continue;
    const LeadCardKind kind = suit == won.suit ? won.kind : FIRST_LEAD_CARD;
    const SuitMask first = position.trumpsActive
                               ? firstTrumpContractLead(position, suit, leader, tops)
                               : firstNotrumpLead(position, suit, leader, tops);
    const SuitMask others = tops & ~first;
    const SuitMask card = kind == HIGHEST_LEAD_CARD          ? highestBit(tops)
                          : kind == LOWEST_LEAD_CARD         ? lowestBit(tops)
                          : kind == NEXT_LEAD_CARD && others ? highestBit(others)
                                                             : first;
    if (lead(card, suit, kind)) return side;
    // In notrump the best-ranked suit stays the likeliest when its highest card, not the
    // master, has failed: its next card comes before the other suits'.
    const bool notMaster = !holdsTop(card, position.inPlay[suit] & ~card);
    if (!position.trumpsActive && suit == order[0] && card == highestBit(tops) && notMaster &&
        groups[suit].tops) {
      const SuitMask next = highestBit(groups[suit].tops);
      if (lead(next, suit, next == first ? FIRST_LEAD_CARD : NEXT_LEAD_CARD)) return side;
    }
  }
  for (bool any = true; any;) {
    any = false;
    for (int suit : order) {
      if (!groups[suit].tops) continue;
      any = true;
      const SuitMask card = highestBit(groups[suit].tops);
      const bool highest = card == highestBit(cardsHeld(position, leader, suit));
      if (lead(card, suit, highest ? HIGHEST_LEAD_CARD : NEXT_LEAD_CARD)) return side;
    }
  }

  // 5. Every lead failed: the other side reaches its target.
  if (TABLE) storeInTable(node, irrelevant, signature, leader, targets[1 - side], 1 - side);
  return 1 - side;
}

template <unsigned HOOKS>
bool TargetSearch<HOOKS>::tryLead(SuitMask card, int suit, SuitGroups& groups, Seat leader,
                                  const Targets& targets, IrrelevantRanks& irrelevant,
                                  LengthSignature signature, TtNode* node) {
  assert((card & groups.tops) && (card & cardsHeld(position, leader, suit)));
  countNode();
  position.inPlay[suit] &= ~card;
  playFromLengths(handLengths, leader, suit);
  if (stopSeen()) return true;

  const Seat second = nextSeat(leader);
  const Side secondSide = sideOf(second);
  IrrelevantRanks sub = allIrrelevant();
  bool secondWins;
  int proven = -1;
  if (QUICK_TRICKS) {
    const SearchTrick led = afterLead(leader, suit, card);
    proven = masterTrumpTakesTarget(position, second, led, targets, sub);
  }
  if (proven >= 0)
    secondWins = proven == secondSide;
  else if (QUICK_TRICKS && quickTricks(position, second, card, suit, targets[secondSide], sub))
    secondWins = true;
  else
    secondWins = secondHandAnswers(card, suit, leader, targets, sub);

  if (stopSeen()) return true;
  position.inPlay[suit] |= card;
  returnToLengths(handLengths, leader, suit);
  if (!secondWins) {
    irrelevant = sub;
    if (TABLE)
      storeInTable(node, irrelevant, signature, leader, targets[sideOf(leader)], sideOf(leader));
    return true;
  }
  pruneAfterFailure(card, suit, groups, sub, irrelevant);
  return false;
}

template <unsigned HOOKS>
bool TargetSearch<HOOKS>::secondHandAnswers(SuitMask leadCard, int suit, Seat leader,
                                            const Targets& targets, IrrelevantRanks& sub) {
  const Seat second = nextSeat(leader);
  const Seat third = nextSeat(second);
  const Side side = sideOf(second);
  const SearchTrick led = afterLead(leader, suit, leadCard);

  if (cardsHeld(position, second, suit)) return secondHandFollows(led, second, targets, sub);

  SuitGroups groups[4];
  findGroupsAllSuits(position, dealt[second], 0, groups);
  // The suit to throw is the won discards' to choose.
  if (!position.trumpsActive)
    return tryDiscards(groups, 0, side, targets, afterDiscard(led), third, sub);
  // The ruff that won here last where the usual order's first card failed comes first; a
  // failure leaves the candidates, so the usual order does not try it again.
  const SuitMask thirds = cardsHeld(position, third, suit);
  const SuitMask thirdTrumps = cardsHeld(position, third, 0);
  const SuitMask fourths = cardsHeld(position, partnerOf(second), suit);
  const SuitMask lowestRuff = lowestBit(groups[0].tops);
  const SuitMask ruffOverThird =
      thirdTrumps ? lowestBit(groups[0].tops & ranksAbove(highestBit(thirdTrumps))) : lowestRuff;
  const unsigned layout = (thirds ? 1u : 0u) | (thirdTrumps ? 2u : 0u) |
                          (holdsTop(fourths, thirds | leadCard) ? 4u : 0u) | (fourths ? 8u : 0u);
  const std::uint64_t wonKey = WonSecondCards::keyOf(position.strainIndex, second, handLengths,
                                                     targets[side], suit, true, layout);
  const SuitMask tops[4] = {groups[0].tops, groups[1].tops, groups[2].tops, groups[3].tops};
  if (const int kind = engine.wonSecondCards.find(wonKey); kind >= 0) {
    const SuitMask card = kind == LOWEST_RUFF ? lowestRuff : ruffOverThird;
    if (card &&
        tryCard(card, 0, groups[0], side, targets, afterTrump(led, second, card), third, sub))
      return true;
  }
  if (!secondHandRuffsOrDiscards(groups, led, targets, sub)) return false;
  const bool failedFirst = tops[0] != groups[0].tops || tops[1] != groups[1].tops ||
                           tops[2] != groups[2].tops || tops[3] != groups[3].tops;
  if (failedFirst && wonRuff == lowestRuff)
    engine.wonSecondCards.remember(wonKey, LOWEST_RUFF);
  else if (failedFirst && wonRuff == ruffOverThird)
    engine.wonSecondCards.remember(wonKey, RUFF_OVER_THIRD);
  return true;
}

template <unsigned HOOKS>
bool TargetSearch<HOOKS>::secondHandRuffsOrDiscards(SuitGroups groups[4], const SearchTrick& led,
                                                    const Targets& targets, IrrelevantRanks& sub) {
  const int suit = led.ledSuit;
  const SuitMask leadCard = led.winningRankBit;
  const Seat second = nextSeat(led.winningSeat);
  const Seat third = nextSeat(second);
  const Side side = sideOf(second);
  // 1. Ruffs, lowest first, and then the discards; but a trick that partner's card takes for
  // sure is better left to partner, and so is one that partner can ruff when our trumps top
  // his: they are worth more later, so the lowest card of each suit comes before the ruffs.
  // So too when partner's card would take the trick but for the third hand's ruff: he must
  // spend a trump on it, and ours stay.
  // When the third hand can overruff, two ruffs come first; when he cannot, a higher ruff wins
  // the trick no better than the lowest and spends more, so the lowest card of each suit comes
  // between them.
  const SuitMask thirds = cardsHeld(position, third, suit);
  const SuitMask thirdTrumps = cardsHeld(position, third, 0);
  const bool thirdRuffs = !thirds && thirdTrumps;
  const auto ruff = [&](SuitMask card) {
    if (!tryCard(card, 0, groups[0], side, targets, afterTrump(led, second, card), third, sub))
      return false;
    wonRuff = card;
    return true;
  };
  const auto ruffs = [&] {
    if (thirdRuffs && ruffsAgainstOverruff(groups[0].tops, ALL_RANKS, thirdTrumps, ruff))
      return true;
    while (groups[0].tops)
      if (ruff(lowestBit(groups[0].tops))) return true;
    return false;
  };
  const auto discards = [&](bool lowestOnly) {
    if (!tryDiscards(groups, 1, side, targets, afterDiscard(led), third, sub, lowestOnly))
      return false;
    wonRuff = 0;
    return true;
  };
  const Seat fourth = partnerOf(second);
  const SuitMask fourths = cardsHeld(position, fourth, suit);
  const SuitMask partnerTrumps = cardsHeld(position, fourth, 0);
  const bool partnerTops = holdsTop(fourths, thirds | leadCard);
  const bool partnerRuffsLower =
      !fourths && partnerTrumps && !holdsTop(partnerTrumps, cardsHeld(position, second, 0));
  if (partnerTops || partnerRuffsLower) return discards(true) || ruffs() || discards(false);
  if (!thirdRuffs && groups[0].tops)
    return ruff(lowestBit(groups[0].tops)) || discards(true) || ruffs() || discards(false);
  return ruffs() || discards(false);
}

template <unsigned HOOKS>
bool TargetSearch<HOOKS>::secondHandFollows(const SearchTrick& led, Seat second,
                                            const Targets& targets, IrrelevantRanks& irrelevant) {
  const int suit = led.ledSuit;
  const SuitMask leadCard = led.winningRankBit;
  const Seat third = nextSeat(second);
  const Side side = sideOf(second);
  SuitGroups groups = findGroups(position, suit, second, leadCard);
  const SuitMask thirds = cardsHeld(position, third, suit);
  const SuitMask fourths = cardsHeld(position, partnerOf(second), suit);
  const SuitMask cheapest = lowestBit(groups.tops & ranksAbove(leadCard));
  // The card that won here last where the usual order's first card failed comes first. Alike
  // are leads that stand alike to the cards of the second hand, the third hand and partner.
  // With one candidate there is nothing to order.
  const SuitMask tops = groups.tops;
  const std::uint64_t wonKey =
      clearLowestBit(tops)
          ? WonSecondCards::keyOf(position.strainIndex, second, handLengths, targets[side], suit,
                                  false, followingLayout(leadCard, cheapest, thirds, fourths))
          : 0;
  const auto play = [&](SuitMask card) {
    // A card tried already, or one that fails like a card that has, is not tried again.
    if (!(card & groups.tops)) return false;
    if (!tryCard(card, suit, groups, side, targets, afterFollowing(led, second, card), third,
                 irrelevant))
      return false;
    if (groups.tops != tops) {
      int kind = LOWEST_SECOND_CARD;
      while (kind < TOP_SECOND_CARD && followingCard(kind, tops, leadCard, thirds) != card) ++kind;
      engine.wonSecondCards.remember(wonKey, kind);
    }
    return true;
  };
  if (wonKey) {
    const int kind = engine.wonSecondCards.find(wonKey);
    if (kind >= 0 && play(followingCard(kind, tops, leadCard, thirds))) return true;
  }
  // 1. Win cheaply, unless the third hand can beat that card: then a card above all of the
  // third hand's wins when partner cannot take the trick; else the ducks come first. They
  // also come first when the trick is partner's anyway: the third hand can only discard and
  // partner beats the lead, or partner holds two cards above the lead and the third hand's,
  // or no other cards.
  const bool leaderShort = !clearLowestBit(cardsHeld(position, led.winningSeat, suit));
  const bool thirdHasChoice = clearLowestBit(thirds) != 0;
  const bool trumpSuit = position.trumpsActive && suit == 0;
  // Our cheapest winner heads a sequence of ours, and the third hand holds one card above it
  // and others: splitting the sequence draws that card and sets up the next one.
  const bool splitsSequence =
      cheapest && thirdHasChoice && bitCount(thirds & ranksAbove(cheapest)) == 1 &&
      highestBit(groups.bottoms & (cheapest | ranksBelow(cheapest))) != cheapest;
  if (cheapest && !holdsTop(thirds, cheapest)) {
    const bool thirdDiscards = !thirds && !(position.trumpsActive && cardsHeld(position, third, 0));
    const SuitMask partnerWinners = fourths & ranksAbove(highestBit(thirds | leadCard));
    const bool partnersTrick = (thirdDiscards && holdsTop(fourths, leadCard)) ||
                               clearLowestBit(partnerWinners) ||
                               (partnerWinners && partnerWinners == fourths);
    if (!partnersTrick && play(cheapest)) return true;
  } else if (cheapest && !holdsTop(fourths, thirds | leadCard)) {
    const SuitMask cover = lowestBit(groups.tops & ranksAbove(highestBit(thirds)));
    if (cover && play(cover)) return true;
    // A cover that failed: a split sequence comes next, and so does our cheapest winner in
    // notrump under a master, which stays over the third hand's card, and in a trump contract
    // when partner holds cards of the suit but none above the lead. No cover: our cheapest
    // winner still makes the third hand spend a high card, unless that card is his only one,
    // when partner holds such cards, or is void and the leader holds at most one more; or
    // when it splits a sequence outside trumps.
    const bool partnerBelowLead = fourths && !holdsTop(fourths, leadCard);
    const bool cheapestAfterCover =
        splitsSequence ||
        (position.trumpsActive
             ? partnerBelowLead
             : holdsTop(cover, position.inPlay[suit] & ~cardsHeld(position, second, suit)));
    const bool drawsHighCard = thirdHasChoice && (partnerBelowLead || (!fourths && leaderShort) ||
                                                  (splitsSequence && !trumpSuit));
    if ((cover ? cheapestAfterCover && (groups.tops & cheapest) : drawsHighCard) && play(cheapest))
      return true;
  } else if (splitsSequence ||
             (cheapest && !trumpSuit && leaderShort && thirdHasChoice && clearLowestBit(fourths))) {
    // Partner tops the third hand, who can beat our cheapest winner: that winner draws the
    // third hand's high card under partner's when it splits a sequence, or in a side suit that
    // the leader holds at most one more card of; a singleton, the third hand's or partner's,
    // comes down anyway.
    if (play(cheapest)) return true;
  }
  // 2. Duck, lowest first.
  while (const SuitMask ducks = groups.tops & ranksBelow(leadCard))
    if (play(lowestBit(ducks))) return true;
  // 3. The other winners, lowest first.
  while (groups.tops)
    if (play(lowestBit(groups.tops))) return true;
  return false;
}

template <unsigned HOOKS>
Side TargetSearch<HOOKS>::searchFollow(Targets targets, const SearchTrick& trick, Seat mover,
                                       IrrelevantRanks& irrelevant) {
  assert(trick.cardsPlayed >= 1 && trick.cardsPlayed <= 3);
  assert(targets[0] + targets[1] == tricksLeft(position, trick.cardsPlayed) + 1);
  const Side side = sideOf(mover);
  const Seat next = nextSeat(mover);
  const int led = trick.ledSuit;
  const SuitMask winner = trick.winningRankBit;
  const bool opponentWins = sideOf(trick.winningSeat) != side;
  // The opponents need only this trick and win it so far, and nobody of the mover's side
  // plays after the mover: a card that does not beat their winner fails for sure.
  const bool opponentsNeedThis = trick.cardsPlayed >= 2 && opponentWins && targets[1 - side] == 1;

  // 1. A side that needs one more trick and holds the top trump.
  if (QUICK_TRICKS) {
    const int proven = masterTrumpTakesTarget(position, mover, trick, targets, irrelevant);
    if (proven >= 0) return proven;
  }
  // 1a. Second hand from the driver: sure tricks after the lead.
  if (QUICK_TRICKS && trick.cardsPlayed == 1 &&
      quickTricks(position, mover, winner, led, targets[side], irrelevant))
    return side;
  // 1b. Third hand: sure tricks from winning the trick.
  if (QUICK_TRICKS && trick.cardsPlayed == 2 &&
      thirdHandQuickTricks(position, mover, trick, targets[side], irrelevant))
    return side;
  // 1c. Fourth hand: a side that needs only this trick and surely takes it.
  if (QUICK_TRICKS && trick.cardsPlayed == 3) {
    const int proven = lastCardTakesTarget(position, mover, trick, targets, irrelevant);
    if (proven >= 0) return proven;
  }

  // The fourth hand's cards of the led suit, when the mover is the third hand.
  const SuitMask fourths = trick.cardsPlayed == 2 ? cardsHeld(position, next, led) : 0;
  if (cardsHeld(position, mover, led)) {
    if (trick.cardsPlayed == 1)
      return secondHandFollows(trick, mover, targets, irrelevant) ? side : 1 - side;
    if (trick.trumpsInTrick > 0) {
      // 2a. Following a ruffed trick: nothing wins, lowest first.
      SuitGroups groups = findGroups(position, led, mover, 0);
      while (groups.tops) {
        const SuitMask card = lowestBit(groups.tops);
        if (tryCard(card, led, groups, side, targets, afterFollowing(trick, mover, card), next,
                    irrelevant))
          return side;
      }
      return 1 - side;
    }
    // 2b. Following an unruffed trick: winning attempts, the ducks, the rest. When the fourth
    // hand can beat the winner, the attempts step down his cards above the winner from the
    // highest one we top: the lowest card above each makes him spend that card or better. The
    // lowest winner, which at most draws his best, ends the attempts for the opponents' trick
    // or, above partner's card, for a side that needs two tricks more than the opponents.
    SuitGroups groups = findGroups(position, led, mover, winner);
    SuitMask lastTried = 0;
    // floor: the winner or one of the fourth hand's cards above it.
    const auto tryLowestAbove = [&](SuitMask floor) {
      const SuitMask card = lowestBit(groups.tops & ranksAbove(floor));
      if (!card || (lastTried && card > lastTried)) return false;
      lastTried = card;
      return tryCard(card, led, groups, side, targets, afterFollowing(trick, mover, card), next,
                     irrelevant);
    };
    // Partner's card, with nothing of the fourth hand's above it in the suit, is overtaken
    // first when partner has no more of the suit and the mover heads it and is long: else the
    // suit is blocked.
    const auto unblocks = [&] {
      return !cardsHeld(position, partnerOf(mover), led) && headsLongSuit(position, mover, led);
    };
    if (holdsTop(fourths, winner)) {
      SuitMask ladder = fourths & ranksAbove(winner) & ranksBelow(highestBit(groups.tops));
      for (; ladder; ladder &= ~highestBit(ladder))
        if (tryLowestAbove(highestBit(ladder))) return side;
      if ((opponentWins || targets[side] > targets[1 - side] + 1) && tryLowestAbove(winner))
        return side;
    } else if ((opponentWins || unblocks()) && tryLowestAbove(winner)) {
      return side;
    }
    if (const SuitMask ducks = groups.tops & ranksBelow(winner); ducks && opponentsNeedThis) {
      markLostTrick(afterFollowing(trick, mover, lowestBit(ducks)), next, irrelevant);
      groups.tops &= ~ducks;
    }
    while (const SuitMask ducks = groups.tops & ranksBelow(winner)) {
      const SuitMask card = lowestBit(ducks);
      if (tryCard(card, led, groups, side, targets, afterFollowing(trick, mover, card), next,
                  irrelevant))
        return side;
    }
    while (groups.tops) {
      const SuitMask card = lowestBit(groups.tops);
      if (tryCard(card, led, groups, side, targets, afterFollowing(trick, mover, card), next,
                  irrelevant))
        return side;
    }
    return 1 - side;
  }

  // 3. Void in the led suit.
  const bool ruffed = trick.trumpsInTrick > 0;
  SuitGroups groups[4];
  findGroupsAllSuits(position, dealt[mover], ruffed ? winner : 0, groups);
  if (!position.trumpsActive)
    return tryDiscards(groups, 0, side, targets, afterDiscard(trick), next, irrelevant) ? side
                                                                                        : 1 - side;
  // 3a. Ruff or overruff the opponents' winner, or partner's card that the fourth hand beats
  // or can ruff; when the fourth hand can overruff, two ruffs come first. Against his ruff of
  // partner's card only those ruffs, which top his trumps or draw his best, come before the
  // discards: a ruff below all of his trumps loses a trump for nothing.
  const SuitMask fourthTrumps =
      trick.cardsPlayed == 2 && !fourths ? cardsHeld(position, next, 0) : 0;
  const bool fourthBeats =
      trick.cardsPlayed == 2 && !ruffed && (holdsTop(fourths, winner) || fourthTrumps);
  if (opponentWins || fourthBeats) {
    const SuitMask ruffs = ruffed ? ranksAbove(winner) : ALL_RANKS;
    const auto ruff = [&](SuitMask card) {
      return tryCard(card, 0, groups[0], side, targets, afterTrump(trick, mover, card), next,
                     irrelevant);
    };
    if (fourthTrumps && ruffsAgainstOverruff(groups[0].tops, ruffs, fourthTrumps, ruff))
      return side;
    if (opponentWins || !fourthTrumps)
      while (const SuitMask candidates = groups[0].tops & ruffs)
        if (ruff(lowestBit(candidates))) return side;
  }
  // Past the ruffs, only losing cards are left when the opponents need just this trick.
  if (opponentsNeedThis) {
    if (groups[1].tops | groups[2].tops | groups[3].tops)
      markLostTrick(afterDiscard(trick), next, irrelevant);
    if (groups[0].tops)
      markLostTrick(afterTrump(trick, mover, lowestBit(groups[0].tops)), next, irrelevant);
    return 1 - side;
  }
  // 3b. Discards.
  if (tryDiscards(groups, 1, side, targets, afterDiscard(trick), next, irrelevant)) return side;
  // 3c. Underruffs.
  if (ruffed) {
    while (const SuitMask candidates = groups[0].tops & ranksBelow(winner)) {
      const SuitMask card = lowestBit(candidates);
      if (tryCard(card, 0, groups[0], side, targets, afterTrump(trick, mover, card), next,
                  irrelevant))
        return side;
    }
  }
  // 3d. The trumps left.
  while (groups[0].tops) {
    const SuitMask card = lowestBit(groups[0].tops);
    if (tryCard(card, 0, groups[0], side, targets, afterTrump(trick, mover, card), next,
                irrelevant))
      return side;
  }
  return 1 - side;
}

template <unsigned HOOKS>
bool TargetSearch<HOOKS>::tryDiscards(SuitGroups groups[4], int firstSuit, Side side,
                                      const Targets& targets, const SearchTrick& trickAfter,
                                      Seat next, IrrelevantRanks& irrelevant, bool lowestOnly) {
  // First the lowest card of each suit, in order of discardPriority; ties keep the lower
  // suit first.
  const Seat mover = partnerOf(nextSeat(next));
  const bool trumps = position.trumpsActive && cardsHeld(position, mover, 0);
  int order[4];
  int suits = 0;
  for (int suit = firstSuit; suit < 4; ++suit)
    if (cardsHeld(position, mover, suit)) order[suits++] = suit;
  // A single suit needs no ranking.
  if (suits > 1) {
    int priority[4];
    for (int k = 0; k < suits; ++k) {
      const int suit = order[k];
      priority[suit] = discardPriority(mover, suit, trumps);
      int at = k;
      for (; at > 0 && priority[order[at - 1]] < priority[suit]; --at) order[at] = order[at - 1];
      order[at] = suit;
    }
  }
  // The suit whose discard last won in positions like this one goes first. The mover's
  // lengths are in the key, so a key with a single suit to throw never needs it.
  const std::uint64_t wonKey = suits > 1 ? WonFollows::keyOf(position.strainIndex, mover,
                                                             trickAfter, targets[side], handLengths)
                                         : 0;
  if (wonKey) {
    const auto at = std::find(order, order + suits, engine.wonFollows.find(wonKey));
    if (at != order + suits) std::rotate(order, at, at + 1);
  }
  const auto discard = [&](SuitMask card, int suit) {
    if (!tryCard(card, suit, groups[suit], side, targets, trickAfter, next, irrelevant))
      return false;
    if (wonKey) engine.wonFollows.remember(wonKey, suit);
    return true;
  };
  for (int k = 0; k < suits; ++k) {
    const int suit = order[k];
    if (groups[suit].tops && discard(lowestBit(groups[suit].tops), suit)) return true;
  }
  if (lowestOnly) return false;
  // Then rank by rank from the two upward; a failure only ever removes tops, so one pass
  // does.
  for (SuitMask from = ALL_RANKS;;) {
    SuitMask candidates = 0;
    for (int suit = firstSuit; suit < 4; ++suit) candidates |= groups[suit].tops;
    candidates &= from;
    if (!candidates) return false;
    const SuitMask rank = lowestBit(candidates);
    for (int suit = firstSuit; suit < 4; ++suit)
      if ((groups[suit].tops & rank) && discard(rank, suit)) return true;
    from = ranksAbove(rank);
  }
}

template <unsigned HOOKS>
int TargetSearch<HOOKS>::discardPriority(Seat mover, int suit, bool trumps) const {
  // The longest suit first: a long suit spares the guards and winners of the short ones. A
  // suit that partner is void in counts one card longer, as its cards serve only the mover,
  // and so does one where an opponent can beat every card of the mover's; in a hand with trumps
  // one where the opponents together can counts four longer, as its cards take no trick and
  // the trumps stop the suit. A bare master, a
  // trick unless ruffed, counts two cards shorter; in a hand with trumps any other singleton
  // comes first, its discard leaving a void to ruff in, two or three cards below the master
  // count one longer and any other suit headed by the master one shorter. In notrump three
  // or more cards headed by the master count one longer: the master stays and the low cards
  // are spare, unless the mover is two cards longer than either opponent, when they are long
  // winners too.
  const SuitMask mine = cardsHeld(position, mover, suit);
  const int length = suitLength(handLengths, mover, suit);
  const int partnerLength = suitLength(handLengths, partnerOf(mover), suit);
  const int opponentLength = std::max(suitLength(handLengths, nextSeat(mover), suit),
                                      suitLength(handLengths, nextSeat(partnerOf(mover)), suit));
  int priority = length + (partnerLength ? 0 : 1);
  if (trumps ? opponentsBeatEveryCard(position, mover, suit, mine, length)
             : opponentBeatsEveryCard(position, mover, suit, mine, length))
    priority += trumps ? 4 : 1;
  const bool master = holdsTop(mine, position.inPlay[suit] & ~mine);
  if (length == 1 && master)
    priority -= 2;
  else if (length == 1 && trumps)
    priority += 13;
  else if (length <= 3 && trumps && !master)
    ++priority;
  else if (trumps && master)
    --priority;
  else if (!position.trumpsActive && master && length >= 3 && length <= opponentLength + 1)
    ++priority;
  // A notrump suit without the master in which only the mover holds as many cards as an
  // opponent also counts one longer: when throwing from it fails, the opponents' run of the
  // suit shows it within a few tricks, so it is cheap to try early.
  if (!position.trumpsActive && !master && opponentLength > 0 && length >= opponentLength &&
      partnerLength < opponentLength)
    ++priority;
  if (!trumps) return priority;
  // In a hand with trumps a suit that partner can ruff counts one longer still, and between
  // equals one that partner holds fewer cards of, but some, comes later: the mover's cards
  // are the side's length there.
  if (!partnerLength && cardsHeld(position, partnerOf(mover), 0)) ++priority;
  const bool sidesLength = partnerLength && partnerLength < length;
  return 2 * priority + (sidesLength ? 0 : 1);
}

template <unsigned HOOKS>
void TargetSearch<HOOKS>::markLostTrick(const SearchTrick& trickAfter, Seat next,
                                        IrrelevantRanks& irrelevant) const {
  SearchTrick complete = trickAfter;
  if (trickAfter.cardsPlayed == 3) {
    const SuitMask fourths = cardsHeld(position, next, trickAfter.ledSuit);
    complete =
        fourths ? afterFollowing(trickAfter, next, highestBit(fourths)) : afterDiscard(trickAfter);
  }
  markLastNeededTrick(complete, irrelevant);
}

template <unsigned HOOKS>
bool TargetSearch<HOOKS>::tryCard(SuitMask card, int suit, SuitGroups& groups, Side side,
                                  const Targets& targets, const SearchTrick& trickAfter, Seat next,
                                  IrrelevantRanks& irrelevant) {
  assert((card & groups.tops) && (card & cardsHeld(position, partnerOf(nextSeat(next)), suit)));
  countNode();
  const Seat mover = partnerOf(nextSeat(next));
  position.inPlay[suit] &= ~card;
  playFromLengths(handLengths, mover, suit);
  IrrelevantRanks sub;
  const Side result = afterCard(targets, trickAfter, next, sub);
  position.inPlay[suit] |= card;
  returnToLengths(handLengths, mover, suit);
  if (result == side) {
    irrelevant = sub;
    return true;
  }
  pruneAfterFailure(card, suit, groups, sub, irrelevant);
  return false;
}

template <unsigned HOOKS>
void TargetSearch<HOOKS>::pruneAfterFailure(SuitMask card, int suit, SuitGroups& groups,
                                            const IrrelevantRanks& sub,
                                            IrrelevantRanks& irrelevant) {
  for (int s = 0; s < 4; ++s) irrelevant[s] &= sub[s];
  groups.tops &= ~card;
  if (card & sub[suit]) {
    // The card's rank did not matter: every lower candidate in that range fails the same way.
    groups.tops &= ~sub[suit];
    return;
  }
  // The ranks from the card's group upward decided the grouping, so they matter here. The
  // group's bottom is the highest bottom at or below the card.
  const SuitMask bottom = highestBit(groups.bottoms & (card | ranksBelow(card)));
  irrelevant[suit] &= ranksBelow(bottom);
}

template <unsigned HOOKS>
Side TargetSearch<HOOKS>::afterCard(Targets targets, const SearchTrick& trick, Seat mover,
                                    IrrelevantRanks& irrelevant) {
  // 1. A stopped search unwinds with meaningless answers.
  if (stopSeen()) return 0;
  irrelevant = allIrrelevant();
  // 2. The trick goes on.
  if (trick.cardsPlayed < 4) return searchFollow(targets, trick, mover, irrelevant);

  // 3. The trick is complete: its winner's side may already have its target.
  const Seat winner = trick.winningSeat;
  const Side winnerSide = sideOf(winner);
  Side result = winnerSide;
  if (targets[winnerSide] > 1) {
    --targets[winnerSide];
    SuitMask save[4];
    engine.compression.compressRanks(position, save);
    // mover, the seat after the fourth card, led the trick.
    result = searchLead(targets, winner, irrelevant, winner == mover ? trick.ledSuit : -1,
                        partnerOf(winner) == mover ? trick.ledSuit : -1,
                        sideOf(mover) != winnerSide ? trick.ledSuit : -1);
    expandIrrelevantRanks(position, irrelevant, save);
    // 4. The winning card must stay the highest of its suit played to the trick.
    markTrickWinner(trick, irrelevant);
  } else {
    markLastNeededTrick(trick, irrelevant);
  }
  return result;
}

}  // namespace

template <unsigned HOOKS>
Side searchLead(Engine& engine, Targets targets, Seat leader, IrrelevantRanks& irrelevant) {
  return TargetSearch<HOOKS>(engine).searchLead(targets, leader, irrelevant, -1, -1, -1);
}

template <unsigned HOOKS>
Side afterCard(Engine& engine, Targets targets, SearchTrick trick, Seat mover,
               IrrelevantRanks& irrelevant) {
  return TargetSearch<HOOKS>(engine).afterCard(targets, trick, mover, irrelevant);
}

#define TRICKLET_INSTANTIATE_SEARCH(HOOKS)                                   \
  template Side searchLead<HOOKS>(Engine&, Targets, Seat, IrrelevantRanks&); \
  template Side afterCard<HOOKS>(Engine&, Targets, SearchTrick, Seat, IrrelevantRanks&);

TRICKLET_INSTANTIATE_SEARCH(NO_HOOKS)
TRICKLET_INSTANTIATE_SEARCH(QUICK_TRICK_HOOKS)
TRICKLET_INSTANTIATE_SEARCH(TABLE_HOOKS)
TRICKLET_INSTANTIATE_SEARCH(ALL_HOOKS)
TRICKLET_INSTANTIATE_SEARCH(ALL_HOOKS | STOP_AT_NODE_HOOK)

}  // namespace tricklet
