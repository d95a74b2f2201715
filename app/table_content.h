// What the table shows for the current state of a Game: the colour and text of each
// contract cell, value circle and the recorded contract, where each value circle stands,
// the trick on the table and the figures of the information panel. Painting draws exactly
// these; hit-testing finds the same places.
#pragma once

#include <string>

#include "app/table_layout.h"
#include "deal/par.h"
#include "play/game.h"

namespace tricklet {

enum class CellColour { PENDING, BEST, WORSE, NEUTRAL };

struct ContractBoxLook {
  CellColour colour;
  int level;           // -1 shows "?", 0 no digit, 1..7 the digit
  bool ringRedSymbol;  // a red suit symbol on a red box gets a white ring
};

ContractBoxLook contractCellLook(const Game& game, Strain strain, Seat seat);
// The box after the marker in the recorded declarer's row.
ContractBoxLook recordedContractLook(const Game& game);

CellColour valueCircleColour(const Game& game, int slot);

// Slots of the player to move that show a value circle: held and with a value of 0 or more.
bool slotHasCircle(const Game& game, int slot);

// Top-left corner of the circle of a slot of the player to move: under the visible part of
// its card, zig-zagging between an upper and a lower row counted over the circles only.
Point valueCirclePlace(const TableGeometry& geometry, const Game& game, int slot);

struct TrickOnTable {
  Seat leader;
  int cardCount;  // 0 when the table is empty
  const CardIndex* cards;
};

// The trick in progress, or the last complete one until the next trick's first card.
TrickOnTable trickOnTable(const Game& game);

struct TrickTotals {
  int northSouth;
  int eastWest;
};

TrickTotals tricksWon(const Game& game);
// The final totals if everybody plays best from here; false while the values are pending.
bool optimalResult(const Game& game, TrickTotals& totals);

// The contract in play as the panel names it: the level (0 shows none), the strain, the
// doubling (0, 1 X, 2 XX) and the declarer, the seat before the opening leader. The recorded
// contract is named as the file writes it; a contract from the table takes the level the
// declarer makes. False while the contract table is shown.
struct ContractShown {
  int level;
  Strain strain;
  int doubling;
  Seat declarer;
};
bool contractInPlay(const Game& game, ContractShown& shown);
// "3NT", "4SX", "S".
std::string contractName(int level, Strain strain, int doubling);

// The tricks a declarer takes in a strain from the full deal's contract table; -1 while the
// table is not complete and for an end position, which has no table.
int declarerTricks(const Game& game, Strain strain, Seat declarer);
// Par of a full deal once its table is complete, when the game gives its dealer and
// vulnerability.
bool gamePar(const Game& game, ParResult& par);

// The dealer and the vulnerable seats of a game loaded from a file, from its Dealer and
// Vulnerable tags; NO_SEAT and false where the game does not give them (a typed deal).
Seat gameDealer(const Game& game);
bool isSeatVulnerable(const Game& game, Seat seat);

// Whether a command button (by index: New, Load, Back, Forward, To Start, Replay) can act
// now; one that cannot is drawn disabled.
bool buttonCanAct(const Game& game, int button);

// "?" for a negative value, else the decimal digits (at most "13").
int formatValue(int value, wchar_t text[4]);

}  // namespace tricklet
