// What a left click at a client point means: a card to play, a contract to choose, or a
// button to press. The seats are tried West, North, East, South, each hand before its
// strip; the first rectangle that holds the point decides, even when nothing in it is hit.
// Before the first deal only the buttons react.
#pragma once

#include "app/table_layout.h"
#include "play/game.h"

namespace tricklet {

struct TableHit {
  enum Kind { NOTHING, CARD, CONTRACT, BUTTON } kind;
  CardIndex card;  // CARD
  Strain strain;   // CONTRACT
  Seat seat;       // CONTRACT: the declarer
  int button;      // BUTTON
};

// The card of a seat visible at x: each card is hit on its 15-pixel strip, the last one on
// its whole width. NO_CARD outside the hand.
CardIndex handCardAt(const TableGeometry& geometry, const Game& game, Seat seat, int x);

// The strain of the contract-table cell of a seat at (x, y), the recorded contract box
// included; -1 for the gaps, the marker and anything else.
Strain contractCellAt(const TableGeometry& geometry, const Game& game, Seat seat, int x, int y);

// The slot whose value circle holds (x, y), tried from left to right; -1 when none.
int valueCircleAt(const TableGeometry& geometry, const Game& game, int x, int y);

TableHit hitTestTable(const TableGeometry& geometry, const Game& game,
                      const Rect buttons[BUTTON_COUNT], int x, int y);

}  // namespace tricklet
