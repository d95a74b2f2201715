// A deliberately plain double-dummy solver for small end positions: minimax over every
// legal card, no grouping, no pruning, no table. Slow, and obviously right.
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

}  // namespace tricklet::testing
