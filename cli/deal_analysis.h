// The command line's analysis layer over the program's own Game: the trick table of a deal,
// and the values of the cards the player to move may play after some cards of a contract.
// Each thread keeps its own Game; one whose worker was never started runs every job inline.
// A Game keeps its transposition table while the deal stays the same, so a deal's table and
// then positions of its play are answered largely from what the first search learnt.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "deal/cards.h"
#include "engine/search_types.h"
#include "play/game.h"

namespace tricklet::cli {

// A Game whose play operations analyse nothing by themselves: each command asks for the
// analyses it needs.
std::unique_ptr<Game> makeAnalysisGame();

// Tricks each declarer takes in each strain when the seat after the declarer leads.
struct TrickTable {
  int cardsPerHand;
  int tricks[4][5];  // [declarer][strain]
};

// Installs the deal and fills the engine's contractTable rows of strains (leader side's
// tricks, capped at bound). False when the engine ran out of memory; the rows are then
// incomplete.
bool solveContractTable(Game& game, const CardOwners& owners, int bound,
                        StrainSet strains = ALL_STRAINS);

// Both of the above, uncapped, for the whole table.
bool computeTrickTable(Game& game, const CardOwners& owners, TrickTable& table);

// Only column strain of table; cardsPerHand stays as it is, so that the strains of one
// table may be computed on different threads.
bool computeStrainTricks(Game& game, const CardOwners& owners, Strain strain, TrickTable& table);

enum class PlayFault { NONE, PLAY_COMPLETE, NOT_HELD, NOT_FOLLOWING_SUIT };

struct ReplayOutcome {
  PlayFault fault = PlayFault::NONE;
  std::size_t cardNumber = 0;  // index into the cards of the refused card
  Seat toMove = NO_SEAT;       // the seat that was to play it
};

// Starts the contract and plays the cards; stops at the first card that cannot be played.
ReplayOutcome replayPosition(Game& game, const CardOwners& owners, Strain strain, Seat leader,
                             const std::vector<CardIndex>& cards);

struct CardValue {
  CardIndex card;
  int tricks;  // the mover's side, from the current trick (included) to the end
};

// The values of every card the player to move may play now, spades to clubs, each suit from
// the ace down; none when the play is complete. False when the engine ran out of memory.
bool computeMoverValues(Game& game, std::vector<CardValue>& values);

// The engine's cardValues row of the position reached; false when it ran out of memory.
bool computeCardValues(Game& game);

// Runs analyse (false: the engine ran out of memory) and, when it fails, once more on an
// emptied transposition table: the one retry of the analysing commands.
bool retryOnceWhenFull(Game& game, const std::function<bool(Game&)>& analyse);

}  // namespace tricklet::cli
