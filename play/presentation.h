// The engine's results turned into what the window shows: values by display slot, the
// best value, the contract levels by declarer, and the suggested card or table cell.
#pragma once

namespace tricklet {

struct Game;

struct DisplayValues {
  int slotValues[13];        // by display slot of toMove; -1 empty or not playable
  int bestValue;             // -1 while the position's values are incomplete
  int selectedSlot;          // -1 none
  int contractLevels[5][4];  // [strain][declarer] 0..7; -1 while the table is incomplete
  int selectedSeat;          // -1 none
  int selectedStrain;        // -1 none
};

void computeDisplayValues(Game& game);
void suggestCard(Game& game);

}  // namespace tricklet
