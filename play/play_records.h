// The board position and the records of the play of the loaded deal. They belong to the
// main thread; a job start copies what the engine needs (engine_input.h). Plain records
// only: the operations live in board_position.h and play_operations.h.
#pragma once

#include "deal/cards.h"

namespace tricklet {

// The suit number under the contract's rotation: trumps are internal suit 0, the other
// suits follow in cyclic order. The identity in notrump and while no contract is in play.
using InternalSuit = int;

struct BoardPosition {
  SuitMask hands[4][4];           // [seat][internal suit]: the cards dealt
  SuitMask remaining[4];          // [internal suit]: the cards nobody has played yet
  int suitMap[4] = {0, 1, 2, 3};  // [external suit]: its internal suit
  int cardsPerHand;               // 13 full deal, 1..12 end position, 0 no deal loaded
};

struct TrickRecord {
  Seat leader;
  CardIndex cards[4];  // cards[k] played by (leader + k) & 3, external numbering
};

struct PlayState {
  Strain strain;
  Seat declarer;
  int isTrumpContract;
  int contractFromTable;  // 1 table mode, 0 fixed mode
  int playIndex;          // cards played, 0..52; -1 while the contract table is shown
  int trickNumber;
  int positionInTrick;
  Seat toMove;
  InternalSuit ledSuit;
  Seat winningSeat;
  SuitMask winningRankBit;
  int trumpsInTrick;
  int followersInTrick;
  int eastWestTricks;
  TrickRecord tricks[13];
  int historyTricks;  // with historyPosition: just after the last card stored in tricks
  int historyPosition;
};

struct RecordedGame {
  CardIndex recordedPlay[52];  // in order of play, -1 after the last
  Seat recordedDeclarer;
  Strain recordedStrain;
  int recordedLevel;  // 1..7 for a full deal, else 0
  int replayCursor;   // the play agrees with recordedPlay up to this index
};

}  // namespace tricklet
