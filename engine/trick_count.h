// The trick-count driver: binary searches over yes/no target searches that turn them into
// the value of every playable card of the seat to move and into the contract table. HOOKS
// selects the search's hooks (see target_search.h); the program uses ALL_HOOKS.
#pragma once

#include "engine/search_types.h"
#include "engine/target_search.h"

namespace tricklet {

struct Engine;

// Fills row playIndex of cardValues; sets its ready flag unless a stop was requested.
template <unsigned HOOKS>
void computeCardValuesWith(Engine& engine);

// The tricks the mover's side takes from the current trick on when the mover plays card
// (of internal suit) and the trick then stands as trickAfter; guess is the likely count.
template <unsigned HOOKS>
int cardValue(Engine& engine, SuitMask card, int suit, const SearchTrick& trickAfter, int guess);

// Fills the rows of strains of contractTable for a position at the start of play; sets its
// ready flag unless a stop was requested. holdings (and inPlay) start in external suit order
// and end in it.
template <unsigned HOOKS>
void computeContractTableWith(Engine& engine, StrainSet strains = ALL_STRAINS);

}  // namespace tricklet
