#include "engine/quick_tricks.h"

#include <array>
#include <cassert>
#include <utility>

namespace tricklet {

namespace {

void copyHand(const SearchPosition& position, Seat seat, SuitMask hand[4]) {
  for (int suit = 0; suit < 4; ++suit) hand[suit] = cardsHeld(position, seat, suit);
}

// Local copies of the four hands, named from a seat: that seat, left, partner, right. The
// names are pointers, so that a proof can swap the seat and partner as the lead crosses.
struct LocalHands {
  LocalHands(const SearchPosition& position, Seat from) {
    Seat seat = from;
    for (int k = 0; k < 4; ++k, seat = nextSeat(seat)) copyHand(position, seat, cards[k]);
  }
  LocalHands(const LocalHands&) = delete;
  LocalHands& operator=(const LocalHands&) = delete;

  SuitMask cards[4][4];
  std::array<SuitMask*, 4> named{cards[0], cards[1], cards[2], cards[3]};
};

bool voidWithTrumps(const SuitMask hand[4], int suit) { return !hand[suit] && hand[0]; }

void playLowest(SuitMask hand[4], int suit) { hand[suit] = clearLowestBit(hand[suit]); }

// A trick won with the top card of a suit: the ranks below it no longer matter.
void winWithTop(SuitMask& cards, SuitMask& relevantOfSuit) {
  const SuitMask top = highestBit(cards);
  relevantOfSuit &= ranksBelow(top);
  cards &= ~top;
}

// Counts a trick taken; true, with the proof's ranks in out, when it was the last one needed.
bool tookLastNeeded(int& target, const IrrelevantRanks& relevant, IrrelevantRanks& out) {
  if (target == 1) {
    out = relevant;
    return true;
  }
  --target;
  return false;
}

// A side suit to discard from, so that the discard cannot take partner's trick.
bool holdsSideSuit(const SuitMask hand[4], bool trumps) {
  return !trumps || (hand[1] | hand[2] | hand[3]);
}

// A discard for a proof: the lowest card of the longest suit spares the winners and entries
// of the short ones. Never a trump: that would be a ruff. The hand must hold a side suit.
void discardFromLongest(SuitMask hand[4], bool trumps) {
  int longest = trumps ? 1 : 0;
  for (int suit = longest + 1; suit < 4; ++suit)
    if (bitCount(hand[suit]) > bitCount(hand[longest])) longest = suit;
  playLowest(hand, longest);
}

// The rest of a trick the second hand has won: the third hand follows low, partner discards a
// side card when void with trumps, else follows low too.
void othersPlayLow(SuitMask left[4], SuitMask partner[4], int led, bool partnerDiscards,
                   bool trumps) {
  playLowest(left, led);
  if (partnerDiscards)
    discardFromLongest(partner, trumps);
  else
    playLowest(partner, led);
}

}  // namespace

// The hands and results never alias: restrict lets the compiler keep the suit's cards in
// registers across the stores.
int cashSuit(bool trumps, SuitMask* __restrict partner, SuitMask* __restrict mover, int suit,
             int target, int& __restrict best, int& __restrict entryFlag,
             SuitMask* __restrict leftHand, SuitMask* __restrict rightHand,
             IrrelevantRanks& __restrict relevant) {
  // 0. The last trick needed, in a suit that neither opponent can follow or ruff: ours,
  // whichever of us plays the higher card.
  if (target == 1 && mover[suit] && !leftHand[suit] && !rightHand[suit] &&
      !(trumps && (leftHand[0] | rightHand[0])))
    return 0;
  // 1. Cash the suit's master cards.
  // A void partner holding trumps discards a side card, or it could take the trick.
  const bool partnerDiscards = trumps && voidWithTrumps(partner, suit);
  while (holdsTop(mover[suit], partner[suit] | leftHand[suit] | rightHand[suit])) {
    if (trumps && (voidWithTrumps(leftHand, suit) || voidWithTrumps(rightHand, suit))) break;
    if (partnerDiscards && !holdsSideSuit(partner, trumps)) break;
    if (!partner[suit] && !leftHand[suit] && !rightHand[suit]) {
      // Nobody else holds the suit: every card is a trick, whatever its rank.
      while (mover[suit]) {
        if (partnerDiscards) {
          if (!holdsSideSuit(partner, trumps)) return target;
          discardFromLongest(partner, trumps);
        }
        mover[suit] = clearLowestBit(mover[suit]);
        if (--target == 0) return 0;
      }
      return target;
    }
    winWithTop(mover[suit], relevant[suit]);
    if (target == 1) return 0;
    --target;
    if (partnerDiscards)
      discardFromLongest(partner, trumps);
    else
      playLowest(partner, suit);
    playLowest(leftHand, suit);
    playLowest(rightHand, suit);
  }
  if (!mover[suit]) return target;

  // 2. A master card in partner's hand is an entry.
  if (holdsTop(partner[suit], leftHand[suit] | rightHand[suit])) {
    if (trumps && (voidWithTrumps(leftHand, suit) || voidWithTrumps(rightHand, suit)))
      return target;
    if (!entryFlag) best = suit;
    return target;
  }

  // 3. So is a ruff in partner's hand, surely when nobody can overruff.
  if (trumps && voidWithTrumps(partner, suit)) {
    const auto cannotOverruff = [&](const SuitMask hand[4]) { return hand[suit] || !hand[0]; };
    const auto ruffBeats = [&](const SuitMask hand[4]) {
      return hand[suit] || holdsTop(partner[0], hand[0]);
    };
    if (cannotOverruff(leftHand) && cannotOverruff(rightHand)) {
      best = suit;
      entryFlag = 1;
    } else if (ruffBeats(leftHand) && ruffBeats(rightHand) && best < 0) {
      best = suit;
    }
  }
  return target;
}

namespace {

// With no way to partner left: when partner holds the highest trumps in play, each of them
// still takes a trick whenever partner plays it.
int partnersTopTrumps(const SuitMask* m, const SuitMask* left, const SuitMask* p,
                      const SuitMask* right, int target, IrrelevantRanks relevant,
                      IrrelevantRanks& out) {
  SuitMask rest = m[0] | left[0] | p[0] | right[0];
  for (; target > 0; --target) {
    if (!rest || !(highestBit(rest) & p[0])) return 0;
    relevant[0] &= ranksBelow(highestBit(rest));
    rest &= ~highestBit(rest);
  }
  out = relevant;
  return 1;
}

// Rounds of cashing from m's hand, crossing to partner p between them; relevant holds the
// ranks the proof has relied on so far. Compiled apart for trumps and notrump, so that a
// notrump proof spends no tests on ruffs.
template <bool TRUMPS>
int cashingRoundsIn(SuitMask* m, SuitMask* left, SuitMask* p, SuitMask* right, int target,
                    IrrelevantRanks relevant, IrrelevantRanks& out) {
  for (;;) {
    int best = -1;
    int entryFlag = 0;
    // Unrolled, so that each suit's cards sit at fixed offsets (-3% instructions).
#pragma GCC unroll 4
    for (int suit = 0; suit < 4; ++suit) {
      // A suit m does not hold gives neither a trick nor an entry.
      if (!m[suit]) continue;
      target = cashSuit(TRUMPS, p, m, suit, target, best, entryFlag, left, right, relevant);
      if (target == 0) {
        out = relevant;
        return 1;
      }
    }
    if (best < 0) return TRUMPS ? partnersTopTrumps(m, left, p, right, target, relevant, out) : 0;
    const int suit = best;
    if (p[suit]) {
      winWithTop(p[suit], relevant[suit]);
    } else {
      if (voidWithTrumps(left, suit) || voidWithTrumps(right, suit)) {
        if (target != 1) return 0;
        out = relevant;
        out[0] &= ranksBelow(highestBit(p[0]));
        return 1;
      }
      p[0] = clearLowestBit(p[0]);
    }
    if (tookLastNeeded(target, relevant, out)) return 1;
    playLowest(m, suit);
    playLowest(left, suit);
    playLowest(right, suit);
    std::swap(m, p);
  }
}

int cashingRounds(bool trumps, SuitMask* m, SuitMask* left, SuitMask* p, SuitMask* right,
                  int target, const IrrelevantRanks& relevant, IrrelevantRanks& out) {
  return trumps ? cashingRoundsIn<true>(m, left, p, right, target, relevant, out)
                : cashingRoundsIn<false>(m, left, p, right, target, relevant, out);
}

// The fourth hand, void in the led suit, ruffs low and wins: the third hand follows suit or
// holds no trump to overruff with.
bool fourthHandRuffsSafely(const SuitMask fourth[4], const SuitMask third[4], int led) {
  return voidWithTrumps(fourth, led) && (third[led] || !third[0]);
}

// 1 when the usual second hand's side can neither win the trick from the top nor ruff.
bool secondHandCannotWin(const SearchPosition& position, Seat mover, SuitMask leadCard,
                         int ledSuit) {
  const SuitMask following = cardsHeld(position, mover, ledSuit);
  const SuitMask third = cardsHeld(position, nextSeat(mover), ledSuit);
  const SuitMask fourth = cardsHeld(position, partnerOf(mover), ledSuit);
  if (position.trumpsActive && !fourth && cardsHeld(position, partnerOf(mover), 0) &&
      (third || !cardsHeld(position, nextSeat(mover), 0)))
    return false;
  return following ? !holdsTop(following, third | fourth | leadCard) &&
                         !holdsTop(fourth, third | following | leadCard)
                   : (!position.trumpsActive || !cardsHeld(position, mover, 0)) &&
                         !holdsTop(fourth, third | leadCard);
}

// quickTricks on lead: the cashing rounds alone, in a frame of their own.
[[gnu::flatten, gnu::noinline]] int leadProof(const SearchPosition& position, Seat mover,
                                              int target, IrrelevantRanks& out) {
  LocalHands hands(position, mover);
  auto& [m, left, p, right] = hands.named;
  return cashingRounds(position.trumpsActive != 0, m, left, p, right, target, allIrrelevant(), out);
}

// quickTricks for the second hand past that check, apart so that its frame is set up only
// when it runs.
[[gnu::flatten, gnu::noinline]] int secondHandProof(const SearchPosition& position, Seat mover,
                                                    SuitMask leadCard, int led, int target,
                                                    IrrelevantRanks& out) {
  // 1. Local copies of the hands, named from the mover.
  LocalHands hands(position, mover);
  auto& [m, left, p, right] = hands.named;
  const bool trumps = position.trumpsActive != 0;
  IrrelevantRanks relevant = allIrrelevant();

  // 2. First win the trick already led.
  if (m[led] && !holdsTop(m[led], left[led] | p[led] | leadCard)) {
    if (trumps && fourthHandRuffsSafely(p, left, led)) {
      // Partner ruffs low, which nobody overruffs, and then leads: no rank matters.
      p[0] = clearLowestBit(p[0]);
    } else {
      // Partner wins with a master in fourth seat, and then leads.
      assert(holdsTop(p[led], left[led] | m[led] | leadCard));
      if (trumps && voidWithTrumps(left, led)) return 0;
      winWithTop(p[led], relevant[led]);
    }
    if (tookLastNeeded(target, relevant, out)) return 1;
    playLowest(m, led);
    playLowest(left, led);
    std::swap(m, p);
  } else if (m[led]) {
    // A void partner holding trumps discards a side card, or it could take the trick.
    const bool partnerDiscards = trumps && voidWithTrumps(p, led);
    if (trumps && voidWithTrumps(left, led)) return 0;
    if (partnerDiscards && target > 1 && !holdsSideSuit(p, trumps)) return 0;
    winWithTop(m[led], relevant[led]);
    if (tookLastNeeded(target, relevant, out)) return 1;
    othersPlayLow(left, p, led, partnerDiscards, trumps);
  } else {
    // A void second hand discards a side card while partner's master wins, and partner
    // leads on; with nothing but trumps that only serves for the one trick needed.
    if (holdsTop(p[led], left[led] | leadCard) && !(trumps && voidWithTrumps(left, led)) &&
        (target == 1 || holdsSideSuit(m, trumps))) {
      winWithTop(p[led], relevant[led]);
      if (tookLastNeeded(target, relevant, out)) return 1;
      discardFromLongest(m, trumps);
      playLowest(left, led);
      std::swap(m, p);
      return cashingRounds(trumps, m, left, p, right, target, relevant, out);
    }
    if (trumps && !m[0] && fourthHandRuffsSafely(p, left, led)) {
      // Partner ruffs low and leads on, the second hand discarding a side card.
      p[0] = clearLowestBit(p[0]);
      if (tookLastNeeded(target, relevant, out)) return 1;
      discardFromLongest(m, trumps);
      playLowest(left, led);
      std::swap(m, p);
      return cashingRounds(trumps, m, left, p, right, target, relevant, out);
    }
    if (!trumps || !m[0]) return 0;
    const bool partnerDiscards = voidWithTrumps(p, led);
    if (!voidWithTrumps(left, led) &&
        (!partnerDiscards || target == 1 || holdsSideSuit(p, trumps))) {
      // Nobody else ruffs, a void partner discarding a side card: a low ruff wins, and no
      // rank matters.
      m[0] = clearLowestBit(m[0]);
      if (target == 1) {
        out = allIrrelevant();
        return 1;
      }
      --target;
      othersPlayLow(left, p, led, partnerDiscards, trumps);
    } else {
      // The third hand may overruff: only a ruff above its trumps takes the one trick.
      if (target != 1 || !holdsTop(m[0], left[0])) return 0;
      out = allIrrelevant();
      out[0] = ranksBelow(highestBit(m[0]));
      return 1;
    }
  }

  // 3. Cashing rounds, crossing to partner between them.
  return cashingRounds(trumps, m, left, p, right, target, relevant, out);
}

}  // namespace

int quickTricks(const SearchPosition& position, Seat mover, SuitMask leadCard, int ledSuit,
                int target, IrrelevantRanks& out) {
  if (!leadCard) return leadProof(position, mover, target, out);
  // The usual second hand fails before the copies are made.
  if (secondHandCannotWin(position, mover, leadCard, ledSuit)) return 0;
  return secondHandProof(position, mover, leadCard, ledSuit, target, out);
}

namespace {

// Who takes the trick in progress in the third hand's proof.
enum class ThirdHandTakes { MOVER_WINS, MOVER_RUFFS, PARTNER_KEEPS };

// thirdHandQuickTricks past its checks, apart so that its frame is set up only when it runs.
[[gnu::flatten, gnu::noinline]] int thirdHandProof(const SearchPosition& position, Seat mover,
                                                   int led, SuitMask winner, ThirdHandTakes taker,
                                                   int target, IrrelevantRanks& out) {
  // 2. The trick, on local copies of the hands named from the mover.
  LocalHands hands(position, mover);
  auto& [m, left, p, right] = hands.named;
  IrrelevantRanks relevant = allIrrelevant();
  if (taker == ThirdHandTakes::MOVER_WINS) {
    winWithTop(m[led], relevant[led]);
  } else if (taker == ThirdHandTakes::MOVER_RUFFS) {
    // Nobody can overruff: no rank matters.
    m[0] = clearLowestBit(m[0]);
  } else {
    // Partner's card stays above the fourth hand's; a void mover discards, which matters
    // only after the trick.
    relevant[led] &= ranksBelow(winner);
    playLowest(m, led);
  }
  if (tookLastNeeded(target, relevant, out)) return 1;
  playLowest(left, led);
  if (taker == ThirdHandTakes::PARTNER_KEEPS) std::swap(m, p);

  // 3. Cashing rounds from the hand that took the trick.
  return cashingRounds(position.trumpsActive != 0, m, left, p, right, target, relevant, out);
}

}  // namespace

int thirdHandQuickTricks(const SearchPosition& position, Seat mover, const SearchTrick& trick,
                         int target, IrrelevantRanks& out) {
  // 1. Who takes the trick, decided before any copy is made: the mover with its top card,
  // partner with a card the fourth hand cannot beat, or the mover's low ruff. A ruffed trick,
  // or a fourth hand that can ruff, is left to the search.
  if (trick.trumpsInTrick) return 0;
  const bool trumps = position.trumpsActive != 0;
  const int led = trick.ledSuit;
  const SuitMask winner = trick.winningRankBit;
  const Seat fourth = nextSeat(mover);
  const SuitMask mine = cardsHeld(position, mover, led);
  const SuitMask fourths = cardsHeld(position, fourth, led);
  if (trumps && !fourths && cardsHeld(position, fourth, 0)) return 0;
  // The last trick needed, which neither opponent has followed or can follow: ours, whatever
  // the ranks.
  if (target == 1 && !fourths && !(trick.sidesPlayed >> (1 - sideOf(mover)) & 1)) {
    out = allIrrelevant();
    return 1;
  }
  const bool partnerKeeps = trick.winningSeat == partnerOf(mover) && !holdsTop(fourths, winner);
  const bool moverWins = mine && holdsTop(mine, fourths | winner);
  const bool moverRuffs = !mine && trumps && cardsHeld(position, mover, 0);
  if (!moverWins && !moverRuffs && !(partnerKeeps && (mine || target == 1))) return 0;
  const ThirdHandTakes taker = moverWins    ? ThirdHandTakes::MOVER_WINS
                               : moverRuffs ? ThirdHandTakes::MOVER_RUFFS
                                            : ThirdHandTakes::PARTNER_KEEPS;
  return thirdHandProof(position, mover, led, winner, taker, target, out);
}

namespace {

// The trick leader leads in suit goes to winner with winnerCard, which beats the leader's
// side's cards; then winner cashes target tricks.
int winThenCash(const SearchPosition& position, Seat leader, int suit, Seat winner,
                SuitMask winnerCard, int target, const IrrelevantRanks& relevant,
                IrrelevantRanks& out) {
  LocalHands hands(position, winner);
  auto& [m, left, p, right] = hands.named;
  const bool trumps = position.trumpsActive != 0;
  // The leader's lowest card and partner's lowest leave the strongest cards against the
  // cashing; a partner void in the suit keeps all its cards, which is no better for it.
  m[suit] &= ~winnerCard;
  SuitMask* leaders = winner == nextSeat(leader) ? right : left;
  playLowest(leaders, suit);
  playLowest(leaders == left ? right : left, suit);
  if (p[suit])
    playLowest(p, suit);
  else if (holdsSideSuit(p, trumps))
    discardFromLongest(p, trumps);
  else
    return 0;
  IrrelevantRanks cashing = relevant;
  cashing[suit] &= ranksBelow(winnerCard);
  return cashingRounds(trumps, m, left, p, right, target, cashing, out);
}

}  // namespace

[[gnu::flatten]] int masterWinsThenCashes(const SearchPosition& position, Seat leader, int suit,
                                          int target, const IrrelevantRanks& relevant,
                                          IrrelevantRanks& out) {
  const SuitMask ours =
      cardsHeld(position, leader, suit) | cardsHeld(position, partnerOf(leader), suit);
  const Seat first = nextSeat(leader);
  const Seat second = partnerOf(first);
  const SuitMask firsts = cardsHeld(position, first, suit);
  const SuitMask seconds = cardsHeld(position, second, suit);
  // Either opponent may take the trick when its top card beats ours and its partner can
  // play under it.
  const auto tryWinner = [&](Seat winner, SuitMask cards, SuitMask partners) {
    if (!holdsTop(cards, ours)) return 0;
    const SuitMask top = highestBit(cards);
    if (partners && lowestBit(partners) > top) return 0;
    return winThenCash(position, leader, suit, winner, top, target, relevant, out);
  };
  if (holdsTop(firsts, seconds))
    return tryWinner(first, firsts, seconds) || tryWinner(second, seconds, firsts);
  return tryWinner(second, seconds, firsts) || tryWinner(first, firsts, seconds);
}

int defenderTrumpTricks(const SearchPosition& position, Seat leader, int target,
                        IrrelevantRanks& out) {
  SuitMask first = cardsHeld(position, nextSeat(leader), 0);
  SuitMask second = cardsHeld(position, nextSeat(partnerOf(leader)), 0);
  SuitMask rank = TOP_RANK_BIT;
  SuitMask relevant = ALL_RANKS;
  for (;;) {
    if (!first && !second) return 0;
    // The highest trump in play at or below rank decides the next round.
    const SuitMask candidates = rank ? position.inPlay[0] & (rank | ranksBelow(rank)) : 0;
    if (!candidates) return 0;
    rank = highestBit(candidates);
    if (first & rank) {
      first &= ~rank;
      second = clearLowestBit(second);
    } else if (second & rank) {
      second &= ~rank;
      first = clearLowestBit(first);
    } else {
      return 0;
    }
    relevant &= ranksBelow(rank);
    if (target == 1) {
      out = allIrrelevant();
      out[0] = relevant;
      return 1;
    }
    --target;
    rank >>= 1;
  }
}

}  // namespace tricklet
