/*
 * Builds engine inputs for tests in two ways. Card texts become a SearchPosition directly, while
 * whole deals go through the fixture's board and play: installDeal sets them up, replay plays the
 * cards so far, and loadEngineInput hands both to the engine before its result slots and flags are
 * reset. In internal suits, suit 0 is the trump suit of a trump contract.
 */
#include "engine_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "play/engine_input.h"
#include "tests/support/reference_solver.h"

namespace tricklet::testing {

namespace {

int rankOfLetter(char letter) {
  const std::string letters = "23456789TJQKA";
  return static_cast<int>(letters.find(letter));
}

}  // namespace

SuitMask ranks(const char* text) {
  SuitMask mask = 0;
  for (; *text; ++text) mask |= SuitMask{1} << rankOfLetter(*text);
  return mask;
}

SearchPosition positionFromHands(const char* west, const char* north, const char* east,
                                 const char* south, bool trumps) {
  SearchPosition position{};
  // With trumps the spade text holds the trump suit, since trumps are internal suit 0.
  position.strainIndex = trumps ? 0 : NOTRUMP;
  position.trumpsActive = trumps;
  const char* hands[4] = {west, north, east, south};
  for (Seat seat = 0; seat < 4; ++seat) {
    int suit = 0;
    for (const char* c = hands[seat]; *c; ++c) {
      if (*c == '.') {
        ++suit;
        continue;
      }
      const SuitMask bit = SuitMask{1} << rankOfLetter(*c);
      // A card given to two hands would make a position no deal can reach.
      if (position.inPlay[suit] & bit)
        throw std::invalid_argument(std::string("card dealt twice: ") + *c + " of suit " +
                                    std::to_string(suit));
      // Both change together, so inPlay stays the union of the four hands and reveals a repeated
      // card.
      position.holdings[seat * 4 + suit] |= bit;
      position.inPlay[suit] |= bit;
    }
  }
  return position;
}

void EngineFixture::installDeal(const EnginePosition& position) {
  applyDeal(board, engine->table, position.owners);
  play = PlayState{};
  play.strain = position.strain;
  play.isTrumpContract = position.strain < NOTRUMP;
  play.toMove = position.leader;
  if (position.strain < NOTRUMP) rotateForStrain(board, position.strain);
}

// The trick bookkeeping of the play operations, in internal suits.
void EngineFixture::replay(CardIndex card) {
  const int suit = board.suitMap[suitOf(card)];
  const SuitMask bit = rankBit(card);
  board.remaining[suit] &= ~bit;
  const Seat mover = play.toMove;
  // A lead resets the trick. trumpsInTrick stays 0 even for a trump lead: it counts ruffs, and
  // trumps that follow a trump lead are compared as cards of the led suit.
  if (play.positionInTrick == 0) {
    play.ledSuit = suit;
    play.winningSeat = mover;
    play.winningRankBit = bit;
    play.followersInTrick = 0;
    play.trumpsInTrick = 0;
  } else if (suit == play.ledSuit) {
    ++play.followersInTrick;
    // Once someone has ruffed, not even the ace of the led suit can win.
    if (play.trumpsInTrick == 0 && bit > play.winningRankBit) {
      play.winningSeat = mover;
      play.winningRankBit = bit;
    }
  } else if (suit == 0 && play.isTrumpContract) {
    // The first ruff beats any card of the led suit, a later one has to be higher, so the count
    // goes up only after this test. A discard reaches neither branch and cannot win.
    if (play.trumpsInTrick == 0 || bit > play.winningRankBit) {
      play.winningSeat = mover;
      play.winningRankBit = bit;
    }
    ++play.trumpsInTrick;
  }
  ++play.playIndex;
  if (++play.positionInTrick == 4) {
    if (sideOf(play.winningSeat) == WEST_EAST) ++play.eastWestTricks;
    ++play.trickNumber;
    play.positionInTrick = 0;
    play.toMove = play.winningSeat;
  } else {
    play.toMove = nextSeat(mover);
  }
}

void EngineFixture::loadCardValuesJob(const EnginePosition& position) {
  installDeal(position);
  for (CardIndex card : position.played) replay(card);
  Engine& e = *engine;
  loadEngineInput(e, board, play);
  const std::vector<CardIndex> cards =
      referenceLegalCards(position.owners, position.played, position.leader, position.strain);
  // Replayed cards have moved playIndex, which picks the row. Playable cards start at 0, the
  // others get -1.
  for (CardIndex card = 0; card < 52; ++card)
    e.cardValues[play.playIndex][card].store(
        std::find(cards.begin(), cards.end(), card) == cards.end() ? -1 : 0);
  e.valuesReady[play.playIndex].store(0);
  e.stopRequested.store(0);
  e.jobError.store(0);
}

void EngineFixture::loadContractTableJob(const EnginePosition& position, int bound) {
  // Notrump and an empty play list replace the position's own, so the board is not rotated for a
  // strain.
  installDeal(EnginePosition{position.owners, NOTRUMP, position.leader, {}});
  // Has to follow installDeal, which resets play, and precede loadEngineInput, which takes it.
  play.playIndex = -1;
  Engine& e = *engine;
  loadEngineInput(e, board, play);
  e.contractTableBound = bound;
  e.contractTableReady.store(0);
  e.stopRequested.store(0);
  e.jobError.store(0);
}

// Valid after loadCardValuesJob; a contract-table job leaves playIndex at -1, which is no row.
std::vector<int> EngineFixture::cardValuesRow() const {
  std::vector<int> row(52);
  for (CardIndex card = 0; card < 52; ++card)
    row[card] = engine->cardValues[play.playIndex][card].load();
  return row;
}

}  // namespace tricklet::testing
