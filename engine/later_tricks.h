// The counterpart of the quick tricks: tricks the side not on lead surely takes whatever the
// leader does, which fail the leader's side's target before any lead is tried, the trump
// tricks either side takes by length alone or during a trick by its top trump, and the last
// trick a side needs when the fourth hand's card decides it. Counting, never searching; a 0
// proves nothing.
#pragma once

#include "engine/search_types.h"

namespace tricklet {

// 1 when the two seats not on leader's side surely take target tricks, filling out; else 0
// and out untouched. lengths are the position's.
int laterTricks(const SearchPosition& position, LengthSignature lengths, Seat leader, int target,
                IrrelevantRanks& out);

// trumpLengthTricks for a side one of whose hands holds target trumps; lengths[k] are the trump
// lengths of seat and partner.
int trumpLengthProof(const SearchPosition& position, Seat seat, const int lengths[2], int target,
                     IrrelevantRanks& out);

// 1 when seat's side surely takes target tricks by the length of its trumps (trumps active),
// filling out; else 0 and out untouched. lengths are the position's.
inline int trumpLengthTricks(const SearchPosition& position, LengthSignature lengths, Seat seat,
                             int target, IrrelevantRanks& out) {
  // Mostly neither hand holds target trumps, which the lengths settle without a call.
  const int trumpLengths[2] = {suitLength(lengths, seat, 0),
                               suitLength(lengths, partnerOf(seat), 0)};
  if (trumpLengths[0] < target && trumpLengths[1] < target) return 0;
  return trumpLengthProof(position, seat, trumpLengths, target, out);
}

// The side (or -1) that needs only the trick in progress, whose fourth hand mover is about
// to play: mover's side when a card of mover's or partner's takes it, else the other side when
// it takes the trick whatever mover plays. Fills out only with a side.
int lastCardTakesTarget(const SearchPosition& position, Seat mover, const SearchTrick& trick,
                        const Targets& targets, IrrelevantRanks& out);

// The side (or -1) of holder, who holds the highest trump in play, when that side needs one
// more trick: the trump takes a trick whenever it is played, unless a higher trump already in
// trick catches it. mover is the next to play to trick. Fills out only with a side.
int masterTrumpProof(const SearchPosition& position, Seat mover, const SearchTrick& trick,
                     Seat holder, IrrelevantRanks& out);

inline int masterTrumpTakesTarget(const SearchPosition& position, Seat mover,
                                  const SearchTrick& trick, const Targets& targets,
                                  IrrelevantRanks& out) {
  // Mostly the side holding the top trump needs more than one trick, which this settles
  // without a call.
  if (!position.trumpsActive || !position.inPlay[0]) return -1;
  const Seat holder = dealtHolder(position, 0, highestBit(position.inPlay[0]));
  if (targets[sideOf(holder)] != 1) return -1;
  return masterTrumpProof(position, mover, trick, holder, out);
}

}  // namespace tricklet
