// The one hand-over of a position to the engine, for the worker's job starts and for the
// command-line tool alike.
#pragma once

#include "engine/engine.h"
#include "play/play_records.h"

namespace tricklet {

// Copies the board (as rotated for the contract) and the state of play into what a job of
// engine searches. Requires that no job of engine runs.
void loadEngineInput(Engine& engine, const BoardPosition& board, const PlayState& play);

}  // namespace tricklet
