// The target search: does a side take its target from the remaining tricks, with all four
// hands visible? A depth-first search over single cards (equivalent cards tried once) that
// answers with the side reaching its target and the ranks that did not matter to the
// answer. The hooks (quick tricks, the transposition table) only make it faster; HOOKS
// selects them at compile time so that tests can prove the answers do not depend on them.
#pragma once

#include "engine/search_types.h"

namespace tricklet {

struct Engine;

enum SearchHooks : unsigned {
  NO_HOOKS = 0,
  QUICK_TRICK_HOOKS = 1,
  TABLE_HOOKS = 2,
  ALL_HOOKS = QUICK_TRICK_HOOKS | TABLE_HOOKS,
  // Tests only: the search requests a stop itself when nodesSearched reaches
  // Engine::stopAtNode, so that a stop can be placed at an exact point of a search.
  STOP_AT_NODE_HOOK = 4,
};

// A trick is about to start with leader on lead; irrelevant starts at ALL_RANKS.
template <unsigned HOOKS>
Side searchLead(Engine& engine, Targets targets, Seat leader, IrrelevantRanks& irrelevant);

// What follows a card: the next card of the trick (mover to play), or the trick's completion
// and the next trick. trick.cardsPlayed counts the card just played (1..4).
template <unsigned HOOKS>
Side afterCard(Engine& engine, Targets targets, SearchTrick trick, Seat mover,
               IrrelevantRanks& irrelevant);

}  // namespace tricklet
