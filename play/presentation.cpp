#include "play/presentation.h"

#include <algorithm>

#include "play/board_position.h"
#include "play/game.h"

namespace tricklet {

namespace {

const int* slotsOf(const Game& game, Seat seat) { return &game.display.handLayout[seat * 13]; }

void computeContractLevels(Game& game) {
  const Engine& engine = game.engine;
  const bool complete = engine.contractTableReady == 1;
  for (Strain strain = 0; strain <= NOTRUMP; ++strain)
    for (Seat declarer = 0; declarer < 4; ++declarer)
      // The table counts the defenders' tricks by opening leader, exactly or capped at 7.
      game.values.contractLevels[strain][declarer] =
          complete ? 7 - std::min(7, engine.contractTable[strain][openingLeaderOf(declarer)].load())
                   : -1;
}

void computeSlotValues(Game& game) {
  const Engine& engine = game.engine;
  DisplayValues& values = game.values;
  const int row = game.play.playIndex;
  const int* slots = slotsOf(game, game.play.toMove);
  int best = 0;
  for (int slot = 0; slot < 13; ++slot) {
    const CardIndex card = slots[slot];
    values.slotValues[slot] = card < 0 ? -1 : engine.cardValues[row][card].load();
    best = std::max(best, values.slotValues[slot]);
  }
  values.bestValue = engine.valuesReady[row] == 1 ? best : -1;
}

}  // namespace

void computeDisplayValues(Game& game) {
  if (game.play.playIndex < 0)
    computeContractLevels(game);
  else
    computeSlotValues(game);
}

void suggestCard(Game& game) {
  DisplayValues& values = game.values;
  const PlayState& play = game.play;
  if (play.playIndex < 0) {
    values.selectedSeat = SOUTH;
    values.selectedStrain = SPADES;
    return;
  }
  values.selectedSlot = -1;
  if (cardsLeft(game.board, play.toMove) == 0 || values.bestValue < 0) return;

  // Per suit: how many cards are playable, and the best-valued card to play from it: the
  // highest when leading, the lowest when following.
  const bool leading = play.positionInTrick == 0;
  const int* slots = slotsOf(game, play.toMove);
  int playable[4] = {};
  Rank pick[4] = {-1, -1, -1, -1};
  for (int slot = 0; slot < 13; ++slot) {
    if (slots[slot] < 0 || values.slotValues[slot] < 0) continue;
    const Suit suit = suitOf(slots[slot]);
    const Rank rank = rankOf(slots[slot]);
    ++playable[suit];
    if (values.slotValues[slot] != values.bestValue) continue;
    if (pick[suit] < 0 || (leading ? rank > pick[suit] : rank < pick[suit])) pick[suit] = rank;
  }

  // Ranks compete across suits by rank alone; a tie goes to the longer suit, then to the
  // suit shown first.
  Rank target = -1;
  for (Rank rank : pick)
    if (rank >= 0 && (target < 0 || (leading ? rank > target : rank < target))) target = rank;
  if (target < 0) return;
  int most = 0;
  for (Suit suit = 0; suit < 4; ++suit)
    if (pick[suit] == target) most = std::max(most, playable[suit]);
  for (int slot = 0; slot < 13; ++slot) {
    const CardIndex card = slots[slot];
    if (card >= 0 && rankOf(card) == target && pick[suitOf(card)] == target &&
        playable[suitOf(card)] == most) {
      values.selectedSlot = slot;
      return;
    }
  }
}

}  // namespace tricklet
