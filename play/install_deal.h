// Installing the deal the user chose, typed in the New Deal dialog or picked from a PBN
// file: the display records of the deal, then either play with the typed contract or the
// contract table, with a file's recorded contract and play ready for Replay.
#pragma once

#include "pbn/game_tags.h"

namespace tricklet {

struct Game;

struct ChosenDeal {
  RecordedDeal deal;  // a typed deal has no recorded contract and no recorded play
  // NO_SEAT: the contract table is computed. Otherwise play starts at once with this
  // leader and trumps (a contract typed with the deal).
  Seat openingLeader;
  Strain trumps;
};

// The cards alone; the contract table follows.
ChosenDeal dealWithoutContract(const CardOwners& owners, int handSize);

void installChosenDeal(Game& game, const ChosenDeal& chosen);

}  // namespace tricklet
