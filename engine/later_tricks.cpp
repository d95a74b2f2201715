#include "engine/later_tricks.h"

#include <cassert>

#include "engine/quick_tricks.h"

namespace tricklet {

namespace {

// The most of hand's trumps the other side can beat, each of its trumps beating at most one
// lower trump of hand in the trick they share.
int trumpsBeaten(SuitMask hand, SuitMask others) {
  int beaten = 0;
  for (; others; others = clearLowestBit(others))
    if (bitCount(hand & ranksBelow(lowestBit(others))) > beaten) ++beaten;
  return beaten;
}

}  // namespace

int trumpLengthProof(const SearchPosition& position, Seat seat, const int lengths[2], int target,
                     IrrelevantRanks& out) {
  // Every trump of one hand falls on a trick of its own, and the other side takes such a
  // trick only by spending a higher trump on it.
  const Seat holders[2] = {seat, partnerOf(seat)};
  const SuitMask others =
      cardsHeld(position, nextSeat(seat), 0) | cardsHeld(position, nextSeat(partnerOf(seat)), 0);
  for (int k = 0; k < 2; ++k) {
    const SuitMask hand = cardsHeld(position, holders[k], 0);
    const int length = lengths[k];
    if (length < target) continue;
    if (length - bitCount(others) >= target) {
      out = allIrrelevant();
      return 1;
    }
    // Each trump above the hand's top beats one of them; only the others need matching.
    if (length - bitCount(others & ranksAbove(highestBit(hand))) < target) continue;
    if (length - trumpsBeaten(hand, others) < target) continue;
    // The proof needs the trumps from the highest rank at which it still holds with every
    // lower trump of the hand counted as beaten; trumps below the hand's lowest beat nothing.
    SuitMask from = highestBit(hand);
    for (; from != lowestBit(hand); from = highestBit(hand & ranksBelow(from))) {
      const SuitMask kept = ~ranksBelow(from);
      const int lowTrumps = bitCount(hand & ranksBelow(from));
      if (length - lowTrumps - trumpsBeaten(hand & kept, others & kept) >= target) break;
    }
    out = allIrrelevant();
    out[0] = ranksBelow(from);
    return 1;
  }
  return 0;
}

int laterTricks(const SearchPosition& position, LengthSignature lengths, Seat leader, int target,
                IrrelevantRanks& out) {
  const bool trumps = position.trumpsActive != 0;
  if (trumps && trumpLengthTricks(position, lengths, nextSeat(leader), target, out)) return 1;
  // The trick about to start goes to the opponents when every suit the leader can lead has
  // its master on their side and partner cannot ruff it.
  const Seat partner = partnerOf(leader);
  const bool partnerHasTrumps = trumps && cardsHeld(position, partner, 0);
  IrrelevantRanks relevant = allIrrelevant();
  for (int suit = 0; suit < 4; ++suit) {
    const SuitMask leads = cardsHeld(position, leader, suit);
    if (!leads) continue;
    const SuitMask partners = cardsHeld(position, partner, suit);
    const SuitMask theirs = position.inPlay[suit] & ~(leads | partners);
    if (!holdsTop(theirs, leads | partners)) return 0;
    if (partnerHasTrumps && !partners && suit != 0) return 0;
    // Their master must stay above our cards; the ranks below it do not matter.
    relevant[suit] &= ranksBelow(highestBit(theirs));
  }
  // Whichever suit is led, the master's holder then cashes the rest.
  if (target > 1)
    for (int suit = 0; suit < 4; ++suit)
      if (cardsHeld(position, leader, suit) &&
          !masterWinsThenCashes(position, leader, suit, target - 1, relevant, relevant))
        return 0;
  out = relevant;
  return 1;
}

int lastCardTakesTarget(const SearchPosition& position, Seat mover, const SearchTrick& trick,
                        const Targets& targets, IrrelevantRanks& out) {
  // Mostly both sides need more than this trick, which settles it before the cards are read.
  if (targets[0] != 1 && targets[1] != 1) return -1;
  const int led = trick.ledSuit;
  const bool partnerWins = trick.winningSeat == partnerOf(mover);
  const SuitMask mine = cardsHeld(position, mover, led);
  const SuitMask trumps = position.trumpsActive ? cardsHeld(position, mover, 0) : 0;
  const SuitMask overruffs =
      trick.trumpsInTrick ? trumps & ranksAbove(trick.winningRankBit) : trumps;
  // The trick is the last one needed, so the mover's highest card serves as well as any that
  // wins it, and leaves the most ranks below the winner irrelevant.
  SearchTrick after;
  if (mine) {
    after = afterFollowing(trick, mover, highestBit(mine));
  } else if (!partnerWins && overruffs) {
    after = afterTrump(trick, mover, highestBit(overruffs));
  } else {
    // A discard, an underruff, or a trump of a hand holding nothing else: partner's trick
    // stays the side's, the opponents' stays theirs.
    after = afterDiscard(trick);
  }
  const Side winnerSide = sideOf(after.winningSeat);
  if (targets[winnerSide] != 1) return -1;
  out = allIrrelevant();
  // The winning card must stay the highest played to the trick, and above a void mover's
  // trumps when they could not beat it.
  markTrickWinner(after, out);
  if (!mine && !partnerWins && trick.trumpsInTrick) out[0] &= ranksBelow(after.winningRankBit);
  return winnerSide;
}

int masterTrumpProof(const SearchPosition& position, Seat mover, const SearchTrick& trick,
                     Seat holder, IrrelevantRanks& out) {
  const SuitMask top = highestBit(position.inPlay[0]);
  assert(position.holdings[holder * 4] & top);
  // A higher trump already in the trick takes the top trump only when its holder still has
  // to play and holds no other card it may play.
  const bool higherInTrick =
      (trick.ledSuit == 0 || trick.trumpsInTrick > 0) && trick.winningRankBit > top;
  const bool holderToPlay = ((holder - mover) & 3) < 4 - trick.cardsPlayed;
  if (higherInTrick && holderToPlay) {
    const SuitMask others = cardsHeld(position, holder, 0) & ~top;
    const bool spare = trick.ledSuit == 0
                           ? others != 0
                           : (others | cardsHeld(position, holder, 1) |
                              cardsHeld(position, holder, 2) | cardsHeld(position, holder, 3)) != 0;
    if (!spare) return -1;
  }
  out = allIrrelevant();
  out[0] = ranksBelow(top);
  return sideOf(holder);
}

}  // namespace tricklet
