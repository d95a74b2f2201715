// One engine: everything a search touches, for one analysis thread. The program owns
// exactly one; the command-line tool and the tests make as many as they like. A job reads
// the trick in progress and the board's cardsPerHand and suitMap through the references
// given at construction; the caller guarantees they do not change while a job runs.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/rank_compression.h"
#include "engine/search_types.h"
#include "engine/transposition_table.h"
#include "play/play_records.h"

namespace tricklet {

struct Engine {
  Engine(const PlayState& play, const BoardPosition& board) : play(play), board(board) {}
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const PlayState& play;
  const BoardPosition& board;

  SearchPosition position{};
  TranspositionTable table;
  CompressionCache compression;

  // Cross-thread control flags; the search polls stopRequested without a lock.
  std::atomic<int> stopRequested{0};
  std::atomic<int> jobError{0};

  // Results, readable by the main thread at any time; a row or the table counts as
  // complete only once its ready flag is 1.
  std::atomic<int> cardValues[53][52]{};   // [playIndex][CardIndex], -1 not playable
  std::atomic<int> contractTable[5][4]{};  // [strain][opening leader]: leader side's tricks
  std::atomic<int> valuesReady[53]{};
  std::atomic<int> contractTableReady{0};

  // The contract table counts tricks up to this cap: 7 for the program, which only needs
  // the levels; the command-line tool asks for full counts.
  int contractTableBound = 7;

  // Cards tried by the search (leads and follows), for the benchmark; worker thread only.
  std::uint64_t nodesSearched = 0;
  // Tests only, with STOP_AT_NODE_HOOK: the node at which the search stops itself.
  std::uint64_t stopAtNode = 0;
};

// The worker's job body: playIndex < 0 computes the contract table, else row playIndex of
// cardValues. Sets the ready flag at the end unless a stop was requested.
void runAnalysisJob(Engine& engine);
void computeCardValues(Engine& engine);
// Only the rows of strains: the strains share nothing in the table, so each may be
// computed on its own engine with the same results.
void computeContractTable(Engine& engine, StrainSet strains = ALL_STRAINS);

}  // namespace tricklet
