// Installing a game read from a PBN file: the display records of the deal and a game in
// table mode with the recorded contract and play, ready for Replay.
#pragma once

#include "pbn/game_tags.h"

namespace tricklet {

struct Game;

void installRecordedDeal(Game& game, const RecordedDeal& deal);

}  // namespace tricklet
