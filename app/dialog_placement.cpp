/*
 * Centres the dialog, then clamps its corner to the client area.
 */
#include "app/dialog_placement.h"

#include <algorithm>

namespace tricklet {

Point placeBelowButtons(const Rect& client, int buttonsBottom, int width, int height) {
  const int x = std::max(client.left, client.left + (client.right - client.left - width) / 2);
  const int lowestTop = client.bottom - DIALOG_MARGIN - height;
  // With a client area from 0 to 500 and a height of 600, lowestTop is -108 and the outer max
  // gives 0.
  const int y = std::max(client.top, std::min(buttonsBottom + DIALOG_MARGIN, lowestTop));
  return {x, y};
}

}  // namespace tricklet
