// Where the Load Deal dialog appears: over the main window's table, inside its client area
// and below its buttons, so that the table's own buttons stay in sight. A plain function of
// rectangles, tested natively.
#pragma once

#include "app/table_layout.h"

namespace tricklet {

constexpr int DIALOG_MARGIN = 8;  // pixels between the dialog and the client area's edges

// The top-left corner for a dialog of width by height pixels, in the coordinates of client
// (the main window's client area) and buttonsBottom (the lowest button's bottom edge):
// centred across the client area and just below the buttons. A dialog too tall for that
// moves up until its bottom stays inside; one too wide starts at the client area's left.
Point placeBelowButtons(const Rect& client, int buttonsBottom, int width, int height);

}  // namespace tricklet
