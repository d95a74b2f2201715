/*
 * Maps a point to a card, a contract cell or a button, using the same rectangles and circle places
 * that table_content and the geometry give to painting. Hands and strips are tried first and end
 * the search once they contain the point, even if nothing there can be chosen; the buttons come
 * last. A negative playIndex means the contract table is shown, and it decides whether a strip
 * offers contracts or value circles.
 */
#include "app/table_hit_test.h"

#include "app/table_content.h"
#include "play/board_position.h"
#include "play/play_operations.h"

namespace tricklet {

CardIndex handCardAt(const TableGeometry& geometry, const Game& game, Seat seat, int x) {
  const int held = cardsLeft(game.board, seat);
  if (held <= 0) return NO_CARD;
  const int start = handStartX(geometry.handRects[seat], held);
  // The cards overlap: all but the last show one spacing, the last its full width.
  if (x < start || x >= start + CARD_SPACING * (held - 1) + geometry.cardWidth) return NO_CARD;
  int wanted = (x - start) / CARD_SPACING;
  // A point on the wide part of the last card can divide to more than its index; with 5 cards
  // held, 5 becomes 4.
  if (wanted > held - 1) wanted = held - 1;
  for (int slot = 0; slot < 13; ++slot) {
    const CardIndex card = game.display.handLayout[seat * 13 + slot];
    if (!isCardHeld(game.board, card, seat)) continue;
    // Counts held cards only. For wanted 2 with slot 1 already played, slots 0 and 2 are passed
    // and slot 3 is returned.
    if (wanted-- == 0) return card;
  }
  return NO_CARD;
}

Strain contractCellAt(const TableGeometry& geometry, const Game& game, Seat seat, int x, int y) {
  const Seat recordedRow = recordedContractRow(game);
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    if (containsPoint(contractCellRect(geometry, seat, strain, recordedRow), x, y)) return strain;
  // The extra box in the recorded declarer's row stands for the recorded strain, so choosing it
  // equals choosing that strain's cell.
  if (seat == recordedRow && containsPoint(recordedContractBox(geometry, recordedRow), x, y))
    return game.recorded.recordedStrain;
  return -1;
}

int valueCircleAt(const TableGeometry& geometry, const Game& game, int x, int y) {
  for (int slot = 0; slot < 13; ++slot) {
    if (!slotHasCircle(game, slot)) continue;
    const Point place = valueCirclePlace(geometry, game, slot);
    // The circle's centre lies 12 pixels in from its corner. Squared distances avoid a root:
    // offsets 12 and 3 give 153, a hit, while 12 and 4 give 160, a miss.
    const int dx = x - (place.x + 12);
    const int dy = y - (place.y + 12);
    if (dx * dx + dy * dy <= 156) return slot;
  }
  return -1;
}

TableHit hitTestTable(const TableGeometry& geometry, const Game& game,
                      const Rect buttons[BUTTON_COUNT], int x, int y) {
  TableHit hit{TableHit::NOTHING, NO_CARD, -1, NO_SEAT, -1};
  const PlayState& play = game.play;
  const bool dealLoaded = game.board.cardsPerHand != 0;
  // Without a deal the loop is skipped and only the buttons can be hit.
  for (Seat seat = WEST; seat <= SOUTH && dealLoaded; ++seat) {
    if (containsPoint(geometry.handRects[seat], x, y)) {
      // No card can be chosen from a hand while the contract table is shown.
      if (play.playIndex < 0) return hit;
      hit.card = handCardAt(geometry, game, seat, x);
      if (hit.card != NO_CARD) hit.kind = TableHit::CARD;
      return hit;
    }
    if (containsPoint(geometry.stripRects[seat], x, y)) {
      if (play.playIndex < 0) {
        hit.strain = contractCellAt(geometry, game, seat, x, y);
        if (hit.strain >= 0) {
          hit.kind = TableHit::CONTRACT;
          hit.seat = seat;
        }
        return hit;
      }
      // Circles stand only in the strip of the player to move, and valueCircleAt works on that
      // seat alone.
      if (cardsLeft(game.board, seat) == 0 || seat != play.toMove) return hit;
      const int slot = valueCircleAt(geometry, game, x, y);
      if (slot >= 0) {
        hit.kind = TableHit::CARD;
        hit.card = game.display.handLayout[seat * 13 + slot];
      }
      return hit;
    }
  }
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    if (containsPoint(buttons[i], x, y)) {
      hit.kind = TableHit::BUTTON;
      hit.button = i;
      return hit;
    }
  }
  return hit;
}

}  // namespace tricklet
