// Two cheap proofs that settle a search node without trying a card: the tricks the side to
// move cashes from the top (with crossings to partner, and after winning a trick already
// led), and the top trumps of the side not on lead. Both are counting, never searching; a 0
// proves nothing.
#pragma once

#include "engine/search_types.h"

namespace tricklet {

// 1 when mover's side surely takes target tricks, filling out; else 0 and out untouched.
// leadCard is the card the right-hand opponent led in ledSuit, or 0 when mover is on lead.
int quickTricks(const SearchPosition& position, Seat mover, SuitMask leadCard, int ledSuit,
                int target, IrrelevantRanks& out);

// The same for the third hand of trick: mover's side takes the trick in progress from the
// top or by a ruff, and then cashes.
int thirdHandQuickTricks(const SearchPosition& position, Seat mover, const SearchTrick& trick,
                         int target, IrrelevantRanks& out);

// Cashes suit from mover's hand (with partner, leftHand and rightHand following) and notes
// crossings to partner in best/entryFlag. Returns the target left, 0 when reached.
int cashSuit(bool trumps, SuitMask partner[4], SuitMask mover[4], int suit, int target, int& best,
             int& entryFlag, SuitMask leftHand[4], SuitMask rightHand[4],
             IrrelevantRanks& relevant);

// 1 when the opponent of leader holding the master of suit, which is theirs, wins the
// trick leader leads in it with that card (whatever leader's side plays, no ruff among
// them) and then cashes target tricks, filling out with relevant narrowed; else 0.
int masterWinsThenCashes(const SearchPosition& position, Seat leader, int suit, int target,
                         const IrrelevantRanks& relevant, IrrelevantRanks& out);

// 1 when the two seats not on leader's side surely take target tricks with their top
// trumps, filling out; else 0.
int defenderTrumpTricks(const SearchPosition& position, Seat leader, int target,
                        IrrelevantRanks& out);

}  // namespace tricklet
