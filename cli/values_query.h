// A values query: a deal, a contract's strain and opening leader, and the cards played so far
// from the leader's first card on. Replaying it brings the analysis Game to the position
// whose card values are asked for; the tool's values command and the Python module share it.
#pragma once

#include <string>
#include <vector>

#include "play/game.h"

namespace tricklet::cli {

// What is said of a position whose values did not fit in the table's memory.
constexpr const char* POSITION_OUT_OF_MEMORY = "out of memory analysing the position";

struct ValuesQuery {
  std::string deal;
  std::string strain;
  std::string leader;
  std::vector<std::string> played;  // card names, SA HT C2
};

// Plays the query's cards on game; a message naming what is wrong with the query, or empty
// when the cards could be played.
std::string replayQuery(Game& game, const ValuesQuery& query);

}  // namespace tricklet::cli
