// Installing a deal into the board position, the suit rotation for a trump contract, and
// whether a seat still holds a card.
#pragma once

#include "engine/transposition_table.h"
#include "play/play_records.h"

namespace tricklet {

// Installs a deal; clears the table only when the dealt cards differ from the loaded deal,
// so that every analysis of the same deal shares what the engine has learnt.
void applyDeal(BoardPosition& board, TranspositionTable& table, const CardOwners& owners);

void resetRemaining(BoardPosition& board);

// Precondition: no rotation applied (suitMap is the identity).
void rotateForStrain(BoardPosition& board, Strain strain);
void restoreSuitOrder(BoardPosition& board);

bool isCardHeld(const BoardPosition& board, CardIndex card, Seat seat);

// Who leads to declarer's contract chosen in the contract table: the declarer's left-hand
// opponent in a full deal; in an end position the seat chosen leads itself.
Seat contractTableLeader(const BoardPosition& board, Seat declarer);

// The cards seat still holds; its hand is drawn centred on them.
int cardsLeft(const BoardPosition& board, Seat seat);

// Whether toMove must follow suit: the trick has begun and toMove still holds a card of the
// led suit.
bool mustFollowSuit(const BoardPosition& board, const PlayState& play);

}  // namespace tricklet
