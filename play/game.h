// Everything the program knows about the loaded deal, in one record: the board, the play
// and its history, the recorded game, the display records, the engine and its worker.
// The program keeps exactly one (zero state: no deal loaded); tests and the command-line
// tool make as many as they need.
#pragma once

#include "deal/cards.h"
#include "engine/engine.h"
#include "play/analysis_worker.h"
#include "play/play_records.h"
#include "play/presentation.h"

namespace tricklet {

struct Game {
  explicit Game(AnalysisNotify notify = {}) : worker(engine, std::move(notify)) {}

  BoardPosition board{};
  PlayState play{};
  RecordedGame recorded{};
  DealDisplay display{};
  DisplayValues values{};
  Engine engine;
  AnalysisWorker worker;
};

}  // namespace tricklet
