#include "engine/move_generation.h"

#include <algorithm>

namespace tricklet {

namespace {

// Stable insertion sort, highest score first; ties keep the lower suit first.
SuitOrder orderByScore(const int score[4]) {
  SuitOrder order{0, 1, 2, 3};
  for (int n = 3; n >= 1; --n)
    for (int i = n - 1; i < 3 && score[order[i]] < score[order[i + 1]]; ++i)
      std::swap(order[i], order[i + 1]);
  return order;
}

// Seats counted clockwise from the leader.
enum FromLeader { LEADER, LEFT_HAND, PARTNER, RIGHT_HAND };

// The lengths of one suit, a field for each seat from the leader: a named seat's length is
// read with a constant shift.
struct LengthsFromLeader {
  std::uint64_t fields;

  int operator[](FromLeader k) const { return static_cast<int>(fields >> 16 * k & 0xF); }
};

LengthsFromLeader lengthsFromLeader(LengthSignature lengths, Seat leader, int suit) {
  const unsigned shift = 16 * leader;
  const std::uint64_t all = lengths.seatLengths;
  return {(all >> shift | all << (64 - shift) % 64) >> 4 * suit};
}

// The seats holding the three highest cards of suit in play, FromLeader; -1 past its last
// card.
void topCardHolders(const SearchPosition& position, Seat leader, int suit, int holder[3]) {
  SuitMask rest = position.inPlay[suit];
  for (int n = 0; n < 3; ++n) {
    holder[n] = -1;
    if (!rest) continue;
    const SuitMask card = highestBit(rest);
    rest &= ~card;
    holder[n] = (dealtHolder(position, suit, card) - leader) & 3;
  }
}

// In notrump the lead that succeeds seldom depends on where the masters are: quick tricks
// have already cashed them where that was enough. What costs tricks is leading a suit whose
// cards sit badly for the leader's side.
int notrumpLeadScore(const SearchPosition& position, LengthSignature lengths, Seat leader, int suit,
                     bool needMost, int ownLastLead) {
  const LengthsFromLeader length = lengthsFromLeader(lengths, leader, suit);
  int score = 0;
  // Partner can neither win nor unblock the suit; one opponent void discards freely while
  // the other guards it. A suit only our side holds keeps its winners for later.
  if (length[PARTNER] == 0) score -= 4;
  if (length[LEFT_HAND] == 0 && length[RIGHT_HAND] == 0)
    score -= 28;
  else if (length[LEFT_HAND] == 0 || length[RIGHT_HAND] == 0)
    score -= 14;
  // The opponents' long suit is theirs to set up; a side that needs most of the tricks left
  // cannot wait for them to lead it.
  score -= (needMost ? 2 : 4) * std::max(length[LEFT_HAND], length[RIGHT_HAND]);
  // The three highest cards. A tenace behind our second-best card loses it, one over the
  // left-hand opponent's second-best wins it.
  int holder[3];
  topCardHolders(position, leader, suit, holder);
  const auto ours = [&](int k) { return holder[k] == LEADER || holder[k] == PARTNER; };
  if (holder[0] == RIGHT_HAND && ours(1) && holder[2] == RIGHT_HAND) score -= 14;
  if (holder[0] == PARTNER && holder[1] == LEFT_HAND && holder[2] == PARTNER) score += 14;
  // Our second- and third-best cards under their master: driving it out sets up the suit.
  // Partner's second-best over the left-hand opponent's master, or partner's master over his
  // second-best, wins a trick through him; the leader's second-best in front of the right-hand
  // opponent's master falls to it, which costs most a side that needs few tricks.
  const bool theirMaster = holder[0] == LEFT_HAND || holder[0] == RIGHT_HAND;
  if (theirMaster && ours(1) && ours(2)) score += needMost ? 2 : 6;
  if (holder[0] == LEFT_HAND && holder[1] == PARTNER) score += needMost ? 2 : 4;
  if (needMost && holder[0] == PARTNER && holder[1] == LEFT_HAND) score += 6;
  if (!needMost && holder[0] == RIGHT_HAND && holder[1] == LEADER) score -= 6;
  // A side that needs most of the tricks runs a suit whose three highest cards are all ours.
  if (needMost && ours(0) && ours(1) && ours(2)) score += 6;
  // Of suits that score the same, first the suit the leader has just won a trick with.
  return 4 * score + (suit == ownLastLead ? 2 : 0);
}

SuitOrder rankNotrumpLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                               bool needMost, int ownLastLead) {
  int score[4];
  for (int suit = 0; suit < 4; ++suit)
    score[suit] = notrumpLeadScore(position, lengths, leader, suit, needMost, ownLastLead);
  return orderByScore(score);
}

SuitOrder rankTrumpLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                             bool needMost, int ownLastLead, int partnersLastLead) {
  const Seat leftHand = nextSeat(leader);
  const Seat partner = partnerOf(leader);
  const Seat rightHand = nextSeat(partner);
  const LengthsFromLeader trumps = lengthsFromLeader(lengths, leader, 0);

  int score[4];
  // Draw trumps when the opponents have some, the more while both have some, as a round
  // then draws two, and the more again when our master trump keeps the lead. Without
  // partner's help the leader cashes them when he is longer than either opponent, or as
  // long when his side needs most of the tricks left and must take them now; else he leads
  // them only before a suit an opponent ruffs.
  const int maxOpponent = std::max(trumps[LEFT_HAND], trumps[RIGHT_HAND]);
  const bool ourTopTrump =
      maxOpponent > 0 &&
      holdsTop(cardsHeld(position, leader, 0) | cardsHeld(position, partner, 0),
               cardsHeld(position, leftHand, 0) | cardsHeld(position, rightHand, 0));
  if (maxOpponent == 0) {
    score[0] = 0;
  } else if (trumps[PARTNER] == 0) {
    const bool outlasts =
        trumps[LEADER] > maxOpponent || (needMost && trumps[LEADER] == maxOpponent);
    score[0] = outlasts ? 100 : 40;
  } else {
    score[0] = 48 - maxOpponent + (trumps[PARTNER] > 1 ? 2 : 0);
    // A side that needs most of the tricks left draws them a little sooner when an opponent
    // is at least as long in them as either of our hands: his trumps threaten our winners.
    if (needMost && std::max(trumps[LEADER], trumps[PARTNER]) <= maxOpponent) ++score[0];
    if (trumps[LEFT_HAND] > 0 && trumps[RIGHT_HAND] > 0) score[0] += ourTopTrump ? 4 : 3;
  }

  for (int suit = 1; suit < 4; ++suit) {
    // A master on our side comes first, best in partner's hand as an entry (the leader's own
    // counts more for the side needing few tricks), and before an opponent with trumps runs
    // out of the suit; else partner's ruff. A suit an opponent can ruff comes after every
    // other. The leader with trumps leads a singleton early to ruff the next round.
    score[suit] = 50;
    const LengthsFromLeader length = lengthsFromLeader(lengths, leader, suit);
    const auto voidWithTrumps = [&](FromLeader k) { return length[k] == 0 && trumps[k] > 0; };
    const auto lastCardWithTrumps = [&](FromLeader k) { return length[k] == 1 && trumps[k] > 0; };
    const SuitMask mine = cardsHeld(position, leader, suit);
    const SuitMask partners = cardsHeld(position, partner, suit);
    const SuitMask theirs =
        cardsHeld(position, leftHand, suit) | cardsHeld(position, rightHand, suit);
    if (holdsTop(mine | partners, theirs)) {
      score[suit] += holdsTop(partners, mine | theirs) ? 5 : needMost ? 2 : 4;
      if (lastCardWithTrumps(LEFT_HAND) || lastCardWithTrumps(RIGHT_HAND)) score[suit] += 2;
      // An opponent with trumps and fewer cards than our masters ruffs the last of them.
      const int masters = theirs ? bitCount((mine | partners) & ranksAbove(highestBit(theirs))) : 0;
      const auto ruffsLastMaster = [&](FromLeader k) {
        return trumps[k] > 0 && length[k] > 1 && length[k] < masters;
      };
      if (ruffsLastMaster(LEFT_HAND) || ruffsLastMaster(RIGHT_HAND)) score[suit] += 1;
      // A side that needs few tricks takes first those of a suit whose masters outlast both
      // opponents' cards of it: every round of it is ours.
      if (!needMost && theirs && masters >= std::max(length[LEFT_HAND], length[RIGHT_HAND]))
        score[suit] += 5;
      // A side that needs few tricks and holds the master trump draws trumps first: its side
      // winners keep, the more surely when an opponent with trumps is short enough to ruff one.
      if (!needMost && ourTopTrump) {
        const int longest = std::max(length[LEADER], length[PARTNER]);
        const auto shortWithTrumps = [&](FromLeader k) {
          return trumps[k] > 0 && length[k] < longest;
        };
        score[suit] -= shortWithTrumps(LEFT_HAND) || shortWithTrumps(RIGHT_HAND) ? 5 : 3;
      }
      // Partner, void, must ruff our winner or throw a card on it.
      if (voidWithTrumps(PARTNER)) score[suit] -= 1;
    } else if (voidWithTrumps(PARTNER)) {
      score[suit] += 1;
    }
    if (voidWithTrumps(LEFT_HAND) || voidWithTrumps(RIGHT_HAND)) score[suit] -= 15;
    // A suit only our side holds keeps its winners for later, as in notrump.
    if (length[LEFT_HAND] == 0 && length[RIGHT_HAND] == 0) score[suit] -= 8;
    if (lastCardWithTrumps(LEADER)) score[suit] += 2;
    // Where the top cards sit: the leader's second-best card in front of the right-hand
    // opponent's master is at risk; partner playing after the left-hand opponent, when the
    // two hold the two best cards, is well placed, the more so with the master; and the
    // leader's second-best card with our third-best under an opponent's master drives it out
    // and sets up a winner.
    int holder[3];
    topCardHolders(position, leader, suit, holder);
    if (holder[0] == RIGHT_HAND && holder[1] == LEADER) score[suit] -= 2;
    if ((holder[0] == PARTNER && holder[1] == LEFT_HAND) ||
        (holder[0] == LEFT_HAND && holder[1] == PARTNER))
      score[suit] += needMost ? 5 : 3;
    if (holder[0] == PARTNER && holder[1] == LEFT_HAND) score[suit] += 2;
    // The leader's master: with partner's second-best the suit runs; cashing it promotes the
    // right-hand opponent's second-best card, which plays last to the trick, and a side that
    // needs most of the tricks, or whose partner is longer, would rather keep it for later;
    // a side that needs few cashes it before the left-hand opponent's second-best card.
    if (holder[0] == LEADER) {
      if (holder[1] == PARTNER) score[suit] += 2;
      if (holder[1] == RIGHT_HAND && (needMost || length[LEADER] < length[PARTNER]))
        score[suit] -= 2;
      if (holder[1] == LEFT_HAND && !needMost) score[suit] += 2;
    }
    const bool theirMaster = holder[0] == LEFT_HAND || holder[0] == RIGHT_HAND;
    if (theirMaster && holder[1] == LEADER && (holder[2] == LEADER || holder[2] == PARTNER))
      score[suit] += 2;
  }
  // A leader who has just won his own lead mostly goes on cashing or setting up that suit;
  // one who has won partner's lead, a little less often, goes on with partner's suit.
  if (ownLastLead >= 0) score[ownLastLead] += 2;
  if (partnersLastLead >= 0) score[partnersLastLead] += 1;
  // Of suits that score the same, the one our side holds fewer cards of comes first; for a
  // side that needs most of the tricks left, the one it holds more cards of, to set up.
  const int perCard = needMost ? 1 : -1;
  for (int suit = 0; suit < 4; ++suit) {
    const LengthsFromLeader length = lengthsFromLeader(lengths, leader, suit);
    score[suit] = 32 * score[suit] + perCard * (length[LEADER] + length[PARTNER]);
  }
  return orderByScore(score);
}

}  // namespace

SuitOrder rankLeadSuits(const SearchPosition& position, LengthSignature lengths, Seat leader,
                        int need, int ownLastLead, int partnersLastLead) {
  // At a lead every hand holds one card for each trick left. needMost: the leader's side
  // needs more tricks than the opponents need.
  int left = 0;
  for (int suit = 0; suit < 4; ++suit) left += suitLength(lengths, leader, suit);
  const bool needMost = 2 * need > left + 1;
  return position.trumpsActive
             ? rankTrumpLeadSuits(position, lengths, leader, needMost, ownLastLead,
                                  partnersLastLead)
             : rankNotrumpLeadSuits(position, lengths, leader, needMost, ownLastLead);
}

}  // namespace tricklet
