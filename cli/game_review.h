// The review of a game's recorded play: replayed card by card through the program's own
// play operations, with every card's double-dummy value beside the best value its side had
// at that moment.
#pragma once

#include <string>
#include <vector>

#include "pbn/game_tags.h"
#include "play/game.h"

namespace tricklet::cli {

// What the tool says of a game without a contract, and after the problem that stopped a
// review.
constexpr const char* NOTHING_TO_REVIEW = "no contract recorded; nothing to review";
constexpr const char* REVIEW_STOPS = "; the review stops there";

struct ReviewedCard {
  int trick;  // from 1
  Seat seat;
  CardIndex card;
  int value;  // tricks of the seat's side from this trick on
  int best;
  std::vector<CardIndex> bestCards;
};

struct Review {
  int ddTricks = 0;
  int tricks = -1;         // -1 while the play is not complete; a claim's total after a claim
  int claimTrick = 0;      // from 1: the trick in which the declarer's side claimed
  int claimDdTricks = -1;  // the declarer's double-dummy total at the claim; -1 no claim
  std::vector<ReviewedCard> cards;
  int lost[4] = {};
  std::string problem;  // why the review stopped before the end of the play
};

// Reviews the recorded play of deal, which has a contract; claim (-1 none) is the declarer's
// total by a claim after the recorded cards. False when the engine ran out of memory, even
// after a second try on an emptied table.
bool reviewPlay(Game& game, const RecordedDeal& deal, int claim, Review& review);

// The level and strain, "4S"; the strain alone without a level (an end position).
std::string contractName(const RecordedDeal& deal);

}  // namespace tricklet::cli
