#include "play/analysis_worker.h"

#include <chrono>
#include <system_error>

#include "play/board_position.h"
#include "play/engine_input.h"
#include "play/game.h"

namespace tricklet {

namespace {

void sleepOneMillisecond() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace

AnalysisWorker::AnalysisWorker(Engine& engine, AnalysisNotify notify)
    : engine(engine), notify(std::move(notify)) {}

AnalysisWorker::~AnalysisWorker() {
  if (!thread.joinable()) return;
  stopAnalysis();
  {
    std::lock_guard<std::mutex> event(eventLock);
    shuttingDown = true;
  }
  wakeUp.notify_one();
  thread.join();
}

bool AnalysisWorker::startWorker() {
  if (thread.joinable()) return true;
  try {
    thread = std::thread(&AnalysisWorker::workerLoop, this);
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void AnalysisWorker::stopAnalysis() {
  {
    std::lock_guard<std::mutex> lock(workerLock);
    if (jobRunning == 0) return;
    engine.stopRequested = 1;
  }
  // The worker reads and clears stopRequested together with jobRunning under the lock, so
  // either it has already ended the job (and we returned above) or it will see this
  // request and clear it.
  while (engine.stopRequested != 0) sleepOneMillisecond();
}

void AnalysisWorker::signalJob() {
  // Set before the wake-up, so that a stop issued before the worker wakes still waits.
  jobRunning = 1;
  jobInFlight = 1;
  if (!thread.joinable()) {
    runJob();
    return;
  }
  {
    std::lock_guard<std::mutex> event(eventLock);
    jobSignalled = true;
  }
  wakeUp.notify_one();
}

void AnalysisWorker::waitUntilIdle() const {
  while (jobInFlight != 0) sleepOneMillisecond();
}

void AnalysisWorker::workerLoop() {
  for (;;) {
    {
      std::unique_lock<std::mutex> event(eventLock);
      wakeUp.wait(event, [this] { return jobSignalled || shuttingDown; });
      if (!jobSignalled) return;
      jobSignalled = false;  // auto-reset
    }
    runJob();
  }
}

void AnalysisWorker::runJob() {
  runAnalysisJob(engine);
  bool stopped;
  {
    std::lock_guard<std::mutex> lock(workerLock);
    stopped = engine.stopRequested.exchange(0) != 0;
    jobRunning = 0;
  }
  if (notify) {
    if (!stopped)
      notify(AnalysisOutcome::DONE);
    else if (engine.jobError != 0)
      notify(AnalysisOutcome::FAILED);
  }
  jobInFlight = 0;
}

void startContractTableJob(Game& game) {
  // The table is only shown before the first card, with the suits unrotated: the board is
  // the deal as dealt.
  game.play.playIndex = -1;
  loadEngineInput(game.engine, game.board, game.play);
  game.engine.jobError = 0;
  game.worker.signalJob();
}

void startCardValuesJob(Game& game) {
  const BoardPosition& board = game.board;
  const PlayState& play = game.play;
  Engine& engine = game.engine;
  const Seat mover = play.toMove;
  const bool mustFollow = mustFollowSuit(board, play);
  std::atomic<int>* row = engine.cardValues[play.playIndex];
  for (Suit external = 0; external < 4; ++external) {
    const InternalSuit internal = board.suitMap[external];
    const SuitMask held = board.hands[mover][internal] & board.remaining[internal];
    const bool playable = !mustFollow || internal == play.ledSuit;
    for (Rank rank = 0; rank < 13; ++rank)
      row[cardOf(external, rank)] = playable && (held & (SuitMask{1} << rank)) ? 0 : -1;
  }
  if (play.trickNumber == board.cardsPerHand) {
    // The play is over: the all -1 row is final and no search is needed.
    engine.valuesReady[play.playIndex] = 1;
    return;
  }
  loadEngineInput(engine, board, play);
  engine.jobError = 0;
  game.worker.signalJob();
}

}  // namespace tricklet
