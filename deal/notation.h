// The short names of seats and strains (W N E S; S H D C NT) and the order in which trick
// tables list them, shared by the command-line tool and the window's texts.
#pragma once

#include "deal/cards.h"

namespace tricklet {

// The order in which tables are printed: declarers N S E W, strains NT S H D C.
constexpr Seat DECLARER_ORDER[4] = {NORTH, SOUTH, EAST, WEST};
constexpr Strain STRAIN_ORDER[5] = {NOTRUMP, SPADES, HEARTS, DIAMONDS, CLUBS};

char seatLetter(Seat seat);
const char* strainName(Strain strain);

}  // namespace tricklet
