#include "engine_fixture.h"

#include <algorithm>
#include <string>

#include "play/engine_input.h"

namespace tricklet::testing {

namespace {

// Who wins the trick so far, replayed from scratch with external suits.
struct TrickState {
  Seat toMove;
  int cardsInTrick;
  CardIndex winningCard;
  Seat winningSeat;
};

bool beats(CardIndex card, CardIndex winner, Strain strain) {
  if (suitOf(card) == suitOf(winner)) return rankOf(card) > rankOf(winner);
  return suitOf(card) == strain;
}

TrickState replayTricks(const std::vector<CardIndex>& played, Seat leader, Strain strain) {
  TrickState state{leader, 0, NO_CARD, NO_SEAT};
  for (CardIndex card : played) {
    if (state.cardsInTrick == 0 || beats(card, state.winningCard, strain)) {
      state.winningCard = card;
      state.winningSeat = state.toMove;
    }
    if (++state.cardsInTrick == 4) {
      state = {state.winningSeat, 0, NO_CARD, NO_SEAT};
    } else {
      state.toMove = nextSeat(state.toMove);
    }
  }
  return state;
}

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
      position.holdings[seat * 4 + suit] |= bit;
      position.inPlay[suit] |= bit;
    }
  }
  return position;
}

std::vector<CardIndex> playableCards(const CardOwners& owners, const std::vector<CardIndex>& played,
                                     Seat leader, Strain strain) {
  const TrickState state = replayTricks(played, leader, strain);
  std::vector<bool> gone(52, false);
  for (CardIndex card : played) gone[card] = true;
  std::vector<CardIndex> held;
  for (CardIndex card = 0; card < 52; ++card)
    if (owners[card] == state.toMove && !gone[card]) held.push_back(card);
  if (state.cardsInTrick == 0) return held;
  const Suit led = suitOf(played[played.size() - state.cardsInTrick]);
  std::vector<CardIndex> following;
  for (CardIndex card : held)
    if (suitOf(card) == led) following.push_back(card);
  return following.empty() ? held : following;
}

CardOwners randomDeal(std::mt19937& random, int cardsPerHand) {
  std::vector<CardIndex> deck(52);
  for (CardIndex card = 0; card < 52; ++card) deck[card] = card;
  std::shuffle(deck.begin(), deck.end(), random);
  CardOwners owners = noOwners();
  for (int k = 0; k < 4 * cardsPerHand; ++k) owners[deck[k]] = k % 4;
  return owners;
}

std::vector<CardIndex> randomPlay(std::mt19937& random, const CardOwners& owners, Seat leader,
                                  Strain strain, int count) {
  std::vector<CardIndex> played;
  for (int k = 0; k < count; ++k) {
    const std::vector<CardIndex> cards = playableCards(owners, played, leader, strain);
    played.push_back(
        cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random)]);
  }
  return played;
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
  if (play.positionInTrick == 0) {
    play.ledSuit = suit;
    play.winningSeat = mover;
    play.winningRankBit = bit;
    play.followersInTrick = 0;
    play.trumpsInTrick = 0;
  } else if (suit == play.ledSuit) {
    ++play.followersInTrick;
    if (play.trumpsInTrick == 0 && bit > play.winningRankBit) {
      play.winningSeat = mover;
      play.winningRankBit = bit;
    }
  } else if (suit == 0 && play.isTrumpContract) {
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
      playableCards(position.owners, position.played, position.leader, position.strain);
  for (CardIndex card = 0; card < 52; ++card)
    e.cardValues[play.playIndex][card].store(
        std::find(cards.begin(), cards.end(), card) == cards.end() ? -1 : 0);
  e.valuesReady[play.playIndex].store(0);
  e.stopRequested.store(0);
  e.jobError.store(0);
}

void EngineFixture::loadContractTableJob(const EnginePosition& position, int bound) {
  installDeal(EnginePosition{position.owners, NOTRUMP, position.leader, {}});
  play.playIndex = -1;
  Engine& e = *engine;
  loadEngineInput(e, board, play);
  e.contractTableBound = bound;
  e.contractTableReady.store(0);
  e.stopRequested.store(0);
  e.jobError.store(0);
}

std::vector<int> EngineFixture::cardValuesRow() const {
  std::vector<int> row(52);
  for (CardIndex card = 0; card < 52; ++card)
    row[card] = engine->cardValues[play.playIndex][card].load();
  return row;
}

}  // namespace tricklet::testing
