/*
 * Gives seats and strains their short names.
 */
#include "deal/notation.h"

namespace tricklet {

// The mask keeps the index within 0..3, so NO_SEAT yields S.
char seatLetter(Seat seat) { return "WNES"[seat & 3]; }

const char* strainName(Strain strain) {
  static constexpr const char* STRAIN_NAMES[5] = {"S", "H", "D", "C", "NT"};
  return STRAIN_NAMES[strain];
}

}  // namespace tricklet
