// One engine: everything a search touches, for one analysis thread. The program owns
// exactly one; the command-line tool and the tests make as many as they like. A job starts
// from position and input, which its caller fills in while no job runs; the engine reads
// nothing of its caller's records.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/failed_proofs.h"
#include "engine/rank_compression.h"
#include "engine/search_types.h"
#include "engine/transposition_table.h"
#include "engine/won_follows.h"
#include "engine/won_leads.h"
#include "engine/won_second_cards.h"

namespace tricklet {

// The state of play a job starts from, besides the cards of SearchPosition.
struct EngineInput {
  int playIndex;     // the row of cardValues to fill; -1 for the contract table
  int cardsPerHand;  // 13 full deal, 1..12 end position
  int trickNumber;   // tricks completed
  int suitMap[4];    // [external suit]: internal suit, for the columns of cardValues
  Seat toMove;
  SearchTrick trick;  // the trick in progress; cardsPlayed 0 before its lead
};

struct Engine {
  Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SearchPosition position{};  // holdings, cards in play, strain and trumps; the search's own
  EngineInput input{};
  TranspositionTable table;
  CompressionCache compression;
  FailedProofs failedProofs;      // valid for the holdings of compression
  WonLeads wonLeads;              // the same
  WonSecondCards wonSecondCards;  // the same
  WonFollows wonFollows;          // the same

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
