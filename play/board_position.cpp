/*
 * Keeps hands, remaining and suitMap in step while a deal is installed, rotated for a strain and
 * turned back. applyDeal undoes the rotation first, because the new cards are gathered in external
 * suit order and compared with the old hands. The queries read hands together with remaining,
 * since hands keeps the cards as dealt throughout the play.
 */
#include "play/board_position.h"

#include <cstring>

#include "engine/search_types.h"

namespace tricklet {

void applyDeal(BoardPosition& board, TranspositionTable& table, const CardOwners& owners) {
  restoreSuitOrder(board);
  SuitMask dealt[4][4] = {};
  int cards = 0;
  for (CardIndex card = 0; card < 52; ++card) {
    const Seat owner = owners[card];
    if (owner < 0) continue;
    dealt[owner][suitOf(card)] |= rankBit(card);
    ++cards;
  }
  // The cardsPerHand test makes the first deal count as changed, whatever the hands contain.
  const bool unchanged =
      board.cardsPerHand != 0 && std::memcmp(dealt, board.hands, sizeof dealt) == 0;
  if (!unchanged) {
    std::memcpy(board.hands, dealt, sizeof dealt);
    table.clearTranspositionTable();
  }
  resetRemaining(board);
  // Assumes four equal hands: 52 cards give 13, 12 cards give 3.
  board.cardsPerHand = cards / 4;
}

void resetRemaining(BoardPosition& board) {
  for (int suit = 0; suit < 4; ++suit)
    board.remaining[suit] =
        board.hands[0][suit] | board.hands[1][suit] | board.hands[2][suit] | board.hands[3][suit];
}

void rotateForStrain(BoardPosition& board, Strain strain) {
  // Built in a copy, because writing in place would overwrite suits still to be read.
  BoardPosition rotated = board;
  for (Suit external = 0; external < 4; ++external) {
    // Strain 2 sends external suits 2, 3, 0, 1 to internal 0, 1, 2, 3; strain 4 changes nothing.
    const InternalSuit internal = (external + 4 - strain) & 3;
    for (Seat seat = 0; seat < 4; ++seat)
      rotated.hands[seat][internal] = board.hands[seat][external];
    rotated.remaining[internal] = board.remaining[external];
    rotated.suitMap[external] = internal;
  }
  board = rotated;
}

void restoreSuitOrder(BoardPosition& board) {
  BoardPosition restored = board;
  for (Suit external = 0; external < 4; ++external) {
    const InternalSuit internal = board.suitMap[external];
    for (Seat seat = 0; seat < 4; ++seat)
      restored.hands[seat][external] = board.hands[seat][internal];
    restored.remaining[external] = board.remaining[internal];
    restored.suitMap[external] = external;
  }
  board = restored;
}

Seat contractTableLeader(const BoardPosition& board, Seat declarer) {
  return board.cardsPerHand == 13 ? openingLeaderOf(declarer) : declarer;
}

bool isCardHeld(const BoardPosition& board, CardIndex card, Seat seat) {
  if (card < 0 || seat < 0) return false;
  const InternalSuit internal = board.suitMap[suitOf(card)];
  const SuitMask bit = rankBit(card);
  return (board.hands[seat][internal] & bit) && (board.remaining[internal] & bit);
}

int cardsLeft(const BoardPosition& board, Seat seat) {
  int cards = 0;
  for (InternalSuit suit = 0; suit < 4; ++suit)
    cards += bitCount(board.hands[seat][suit] & board.remaining[suit]);
  return cards;
}

bool mustFollowSuit(const BoardPosition& board, const PlayState& play) {
  return play.positionInTrick > 0 &&
         (board.hands[play.toMove][play.ledSuit] & board.remaining[play.ledSuit]) != 0;
}

}  // namespace tricklet
