#include "play/analysis_worker.h"

#include "play/game.h"

namespace tricklet {

AnalysisWorker::AnalysisWorker(Engine& engine, AnalysisNotify notify)
    : engine(engine), notify(std::move(notify)) {}

AnalysisWorker::~AnalysisWorker() = default;

bool AnalysisWorker::startWorker() { return true; }
void AnalysisWorker::stopAnalysis() {}
void AnalysisWorker::signalJob() {}
void AnalysisWorker::workerLoop() {}

void startContractTableJob(Game&) {}
void startCardValuesJob(Game&) {}

}  // namespace tricklet
