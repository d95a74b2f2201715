// Everything the program knows about the loaded deal, in one record: the board, the play
// and its history, the recorded game, the display records, the engine and its worker.
// The program keeps exactly one (zero state: no deal loaded); tests and the command-line
// tool make as many as they need.
#pragma once

#include "deal/cards.h"
#include "engine/engine.h"
#include "pbn/game_tags.h"
#include "play/analysis_worker.h"
#include "play/play_records.h"
#include "play/presentation.h"

namespace tricklet {

// Whether the play operations start the analysis of each position they reach, as the
// program needs, or leave it to their caller, which asks for the analyses it wants
// (startCardValuesJob) and none else.
enum class PlayAnalysis { AUTOMATIC, NONE };

struct Game {
  explicit Game(AnalysisNotify notify = {}) : worker(engine, std::move(notify)) {}

  BoardPosition board{};
  PlayState play{};
  RecordedGame recorded{};
  GameFacts facts{};  // of a game loaded from a file; empty for a typed deal
  DealDisplay display{};
  DisplayValues values{};
  Engine engine;
  AnalysisWorker worker;
  PlayAnalysis playAnalysis = PlayAnalysis::AUTOMATIC;
};

}  // namespace tricklet
