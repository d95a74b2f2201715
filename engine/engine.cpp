#include "engine/engine.h"

namespace tricklet {

void runAnalysisJob(Engine& engine) {
  if (engine.play.playIndex < 0)
    computeContractTable(engine);
  else
    computeCardValues(engine);
}

void computeCardValues(Engine&) {}
void computeContractTable(Engine&) {}

}  // namespace tricklet
