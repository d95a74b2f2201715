// Why a deal text was refused: the rule it broke and where, so that a message can name it.
#pragma once

#include "deal/cards.h"

namespace tricklet {

enum class DealFaultKind {
  NONE,
  NO_FIRST_SEAT,      // not a seat letter and ':' first
  BAD_CHARACTER,      // character, in the hand of seat
  TOO_MANY_SUITS,     // a fourth '.' in the hand of seat
  CARD_TWICE,         // card, given to otherSeat and again to seat
  TOO_MANY_CARDS,     // a fourteenth card in the hand of seat
  EMPTY_HAND,         // the hand of seat holds no card (a second space between hands, too)
  DIFFERENT_LENGTHS,  // the hand of seat holds cards, the first hand handSize
  UNKNOWN_HANDS,      // more than one '-' hand, or one in an end position: valid PBN, but
                      // the cards of the unknown hands cannot be told apart
  TEXT_AFTER_DEAL,    // anything after the fourth hand, a space included
  NOT_FULL_DEAL,      // hands of handSize cards where only a full deal will do
};

struct DealFault {
  DealFaultKind kind = DealFaultKind::NONE;
  Seat seat = NO_SEAT;
  Seat otherSeat = NO_SEAT;
  CardIndex card = NO_CARD;
  char character = 0;
  int cards = 0;
  int handSize = 0;
};

}  // namespace tricklet
