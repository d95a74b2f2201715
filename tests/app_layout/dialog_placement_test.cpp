#include "app/dialog_placement.h"

#include <gtest/gtest.h>

namespace tricklet {
namespace {

// The main window's client area at a screen position, with buttons down to y 150.
constexpr Rect CLIENT = {100, 50, 864, 615};
constexpr int BUTTONS_BOTTOM = 150;

TEST(PlaceBelowButtons, ADialogThatFitsIsCentredBelowTheButtonsInsideTheClientArea) {
  const int width = 740, height = 350;
  const Point place = placeBelowButtons(CLIENT, BUTTONS_BOTTOM, width, height);
  EXPECT_EQ(place.y, BUTTONS_BOTTOM + DIALOG_MARGIN);
  EXPECT_EQ(place.x - CLIENT.left, CLIENT.right - (place.x + width)) << "centred";
  EXPECT_LE(place.y + height, CLIENT.bottom - DIALOG_MARGIN);
}

TEST(PlaceBelowButtons, ADialogTooLargeStaysInsideTheClientAreaAsFarAsItCan) {
  struct Case {
    int width, height;
    Point expected;
  };
  const Case cases[] = {
      // Too tall for the room below the buttons: up until its bottom is inside.
      {600, 500, {182, CLIENT.bottom - DIALOG_MARGIN - 500}},
      // Taller than the client area: its caption stays reachable at the top.
      {600, 700, {182, CLIENT.top}},
      // Wider than the client area: from its left edge.
      {900, 300, {CLIENT.left, BUTTONS_BOTTOM + DIALOG_MARGIN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const Point place = placeBelowButtons(CLIENT, BUTTONS_BOTTOM, c.width, c.height);
    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
  }
}

}  // namespace
}  // namespace tricklet
