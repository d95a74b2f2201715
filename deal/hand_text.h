// Hand texts as typed in the New Deal dialog: four UTF-16 texts, one per seat, ranks
// "23456789TJQKA" in either case and "." between the suits (spades, hearts, diamonds,
// clubs). parseHands validates the four together and reports the first fault as the number
// of the message to show and the hand where it was found; formatHands writes a deal back as
// texts.
#pragma once

#include <array>
#include <string>

#include "deal/cards.h"

namespace tricklet {

constexpr int HAND_TEXT_LIMIT = 31;  // units an edit field accepts

struct HandsParse {
  int messageId;  // 0 on success, else the string number of the fault
  CardOwners owners;
  int handSize;    // 1..13, the same for all four seats
  Seat faultSeat;  // the hand being read when the fault was found; NO_SEAT on success
};

HandsParse parseHands(const std::array<std::u16string, 4>& texts);  // West, North, East, South

std::array<std::u16string, 4> formatHands(const HandLayout& layout);

}  // namespace tricklet
