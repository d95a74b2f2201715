#include "engine/transposition_table.h"

namespace tricklet {

void TranspositionTable::clearTranspositionTable() { blocksHeld = 0; }

}  // namespace tricklet
