// Test positions for the engine: a deal, a strain and the cards played so far, loaded into
// an engine the way the program's job starts do (board rotated for the strain, the trick in
// progress replayed with the trick rules, then handed over by loadEngineInput).
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "play/board_position.h"
#include "tests/support/random_deals.h"

namespace tricklet::testing {

struct EnginePosition {
  CardOwners owners;
  Strain strain;
  Seat leader;                    // leads to the first trick
  std::vector<CardIndex> played;  // a legal sequence from the leader's first card
};

class EngineFixture {
 public:
  EngineFixture() : engine(std::make_unique<Engine>()) {}

  // Installs the position and prepares the engine for the card-values job of it.
  void loadCardValuesJob(const EnginePosition& position);
  // Installs the deal of the position (no play) and prepares the contract-table job.
  void loadContractTableJob(const EnginePosition& position, int bound);

  // The values of row playIndex; -1 for the cards that cannot be played.
  std::vector<int> cardValuesRow() const;

  BoardPosition board{};
  PlayState play{};
  std::unique_ptr<Engine> engine;

 private:
  void installDeal(const EnginePosition& position);
  void replay(CardIndex card);
};

// A search position from four hand texts (West, North, East, South), suits spades, hearts,
// diamonds, clubs as internal suits 0..3, e.g. "AKQ.JT..2"; every card is in play.
SearchPosition positionFromHands(const char* west, const char* north, const char* east,
                                 const char* south, bool trumps);

// The ranks of a suit text such as "AQT2".
SuitMask ranks(const char* text);

}  // namespace tricklet::testing
