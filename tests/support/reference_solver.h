// A deliberately plain double-dummy solver for small end positions: minimax over every
// legal card, no grouping, no pruning, no table. Slow, and obviously right. Positions are a
// deal, a strain, the leader of the first trick and the cards played since, in order.
#pragma once

#include <vector>

#include "deal/cards.h"

namespace tricklet::testing {

// Tricks the side of the seat to move takes from the current trick on, for each card it may
// play now (by CardIndex, -1 for the others), after the played cards.
std::vector<int> referenceCardValues(const CardOwners& owners, const std::vector<CardIndex>& played,
                                     Seat leader, Strain strain);

// Tricks the leader's side takes from the start of play.
int referenceTricks(const CardOwners& owners, Seat leader, Strain strain);

// By the trick rules alone, without a search: the seat to move after the played cards and
// the cards it may play, in CardIndex order.
Seat referenceToMove(const CardOwners& owners, const std::vector<CardIndex>& played, Seat leader,
                     Strain strain);
std::vector<CardIndex> referenceLegalCards(const CardOwners& owners,
                                           const std::vector<CardIndex>& played, Seat leader,
                                           Strain strain);

}  // namespace tricklet::testing
