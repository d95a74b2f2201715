/*
 * Copies board and play into the engine's own records, so the main thread's records are not what a
 * job works from. Suits stay in internal numbering, with suitMap handed over to relate them to
 * external suits.
 */
#include "play/engine_input.h"

namespace tricklet {

void loadEngineInput(Engine& engine, const BoardPosition& board, const PlayState& play) {
  SearchPosition& position = engine.position;
  // The contract-table job sets both itself, strain by strain.
  position.strainIndex = play.strain;
  position.trumpsActive = play.isTrumpContract;
  for (Suit suit = 0; suit < 4; ++suit) {
    position.inPlay[suit] = board.remaining[suit];
    // One flat array of dealt cards, played ones included: seat 2, suit 1 is index 9.
    for (Seat seat = 0; seat < 4; ++seat)
      position.holdings[seat * 4 + suit] = board.hands[seat][suit];
  }
  EngineInput& input = engine.input;
  input.playIndex = play.playIndex;
  input.cardsPerHand = board.cardsPerHand;
  input.trickNumber = play.trickNumber;
  for (Suit suit = 0; suit < 4; ++suit) input.suitMap[suit] = board.suitMap[suit];
  input.toMove = play.toMove;
  input.trick = {play.positionInTrick, play.ledSuit,          play.winningSeat,
                 play.winningRankBit,  play.followersInTrick, play.trumpsInTrick};
}

}  // namespace tricklet
