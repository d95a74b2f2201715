// Every colour of the table, defined once: the drawing objects are made from these and the
// painting code sets its text and background colours from them.
#pragma once

#include "app/table_content.h"

namespace tricklet {

struct Colour {
  unsigned char red, green, blue;
};

constexpr Colour FELT_COLOUR{0, 128, 0};
constexpr Colour BEST_COLOUR{0, 255, 0};         // a best card value, a level that makes
constexpr Colour WORSE_COLOUR{255, 32, 32};      // a worse card value, a contract that fails
constexpr Colour PENDING_COLOUR{255, 255, 32};   // not computed yet
constexpr Colour NEUTRAL_COLOUR{192, 192, 192};  // contract cells of an end position
constexpr Colour PANEL_COLOUR{192, 192, 192};
constexpr Colour SELECTION_COLOUR{192, 192, 255};
constexpr Colour MARKER_COLOUR{0, 255, 255};  // the recorded play's next card and contract
constexpr Colour TEXT_COLOUR{0, 0, 0};
constexpr Colour WHITE{255, 255, 255};
constexpr Colour RED_SUIT_COLOUR{255, 0, 0};        // hearts and diamonds symbols
constexpr Colour LABEL_TEXT_COLOUR{255, 255, 255};  // players' names on the felt
constexpr Colour BADGE_COLOUR{255, 255, 255};       // the seat letter's box
constexpr Colour VULNERABLE_COLOUR{224, 0, 0};      // a vulnerable seat's letter
constexpr Colour DEALER_COLOUR{255, 255, 32};       // the dealer's box
constexpr Colour DISABLED_IMAGE_COLOUR{128, 128, 128};

constexpr Colour cellColour(CellColour colour) {
  switch (colour) {
    case CellColour::PENDING:
      return PENDING_COLOUR;
    case CellColour::BEST:
      return BEST_COLOUR;
    case CellColour::WORSE:
      return WORSE_COLOUR;
    case CellColour::NEUTRAL:
      break;
  }
  return NEUTRAL_COLOUR;
}

}  // namespace tricklet
