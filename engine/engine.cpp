/*
 * Binds the search templates to ALL_HOOKS and picks a job's computation from the engine's input.
 */
#include "engine/engine.h"

#include "engine/trick_count.h"

namespace tricklet {

void runAnalysisJob(Engine& engine) {
  // Zero is a valid cardValues row; the table call defaults to ALL_STRAINS.
  if (engine.input.playIndex < 0)
    computeContractTable(engine);
  else
    computeCardValues(engine);
}

void computeCardValues(Engine& engine) { computeCardValuesWith<ALL_HOOKS>(engine); }

void computeContractTable(Engine& engine, StrainSet strains) {
  computeContractTableWith<ALL_HOOKS>(engine, strains);
}

}  // namespace tricklet
