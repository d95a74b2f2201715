/*
 * Solves a position by playing it out: the played cards are replayed from the deal into a Minimax
 * state, then best and valueOf call each other until the hands are empty. valueOf changes the
 * state in place and restores it before returning, so one state serves the whole search. Scores
 * count tricks for the side to move and are subtracted from the tricks left when the turn passes
 * to the other side.
 */
#include "tests/support/reference_solver.h"

#include <algorithm>
#include <cstdint>

namespace tricklet::testing {

namespace {

using CardSet = std::uint64_t;

constexpr CardSet cardBit(CardIndex card) { return CardSet{1} << card; }

struct Minimax {
  Strain strain;
  CardSet hands[4];
  Seat toMove;
  CardIndex trick[4];  // cards of the current trick in order
  Seat trickLeader;
  int cardsInTrick;

  CardSet legalCards() const {
    const CardSet held = hands[toMove];
    if (cardsInTrick == 0) return held;
    // Each suit takes 13 bits: with suit 2 led, bits 26 to 38 are kept. An empty result means the
    // hand is void and may play anything.
    const CardSet following = held & (CardSet{0x1FFF} << (13 * suitOf(trick[0])));
    return following ? following : held;
  }

  Seat trickWinner() const {
    int best = 0;
    for (int k = 1; k < 4; ++k) {
      // The card is compared with the best so far, not with the one led: once a trump is on top,
      // only a higher trump beats it.
      const CardIndex card = trick[k], top = trick[best];
      const bool higher =
          suitOf(card) == suitOf(top) ? rankOf(card) > rankOf(top) : suitOf(card) == strain;
      if (higher) best = k;
    }
    return (trickLeader + best) & 3;
  }

  // Tricks of the mover's side from the current trick on, if the mover plays card.
  int valueOf(CardIndex card) {
    const Seat mover = toMove;
    const Seat savedLeader = trickLeader;
    CardIndex savedTrick[4];
    // Deeper tricks overwrite the same array, so its cards are kept for the undo.
    std::copy(trick, trick + 4, savedTrick);
    hands[mover] &= ~cardBit(card);
    trick[cardsInTrick++] = card;
    int value;
    if (cardsInTrick == 4) {
      const Seat winner = trickWinner();
      const int won = sideOf(winner) == sideOf(mover) ? 1 : 0;
      cardsInTrick = 0;
      toMove = winner;
      trickLeader = winner;
      const int rest = hands[winner] ? best() : 0;
      // rest belongs to the winner's side: with 3 tricks left of which an opposing winner takes 2,
      // the mover gets 0 + 1.
      value = won + (sideOf(winner) == sideOf(mover) ? rest : tricksFromHere() - rest);
      // Set back to 4 so that the common undo steps down to the slot this card took.
      cardsInTrick = 4;
    } else {
      toMove = nextSeat(mover);
      const int rest = best();
      value = sideOf(toMove) == sideOf(mover) ? rest : tricksFromHere() - rest;
    }
    toMove = mover;
    trickLeader = savedLeader;
    std::copy(savedTrick, savedTrick + 4, trick);
    trick[--cardsInTrick] = NO_CARD;
    hands[mover] |= cardBit(card);
    return value;
  }

  // Tricks left, the current one included.
  int tricksFromHere() const {
    // The leader has already played to a trick under way, so 4 cards in hand mean 5 tricks.
    return __builtin_popcountll(hands[trickLeader]) + (cardsInTrick > 0 ? 1 : 0);
  }

  int best() {
    int top = 0;
    for (CardSet cards = legalCards(); cards; cards &= cards - 1)
      top = std::max(top, valueOf(__builtin_ctzll(cards)));
    return top;
  }
};

Minimax startPosition(const CardOwners& owners, Seat leader, Strain strain) {
  Minimax state{strain, {0, 0, 0, 0}, leader, {NO_CARD, NO_CARD, NO_CARD, NO_CARD}, leader, 0};
  for (CardIndex card = 0; card < 52; ++card)
    if (owners[card] >= 0) state.hands[owners[card]] |= cardBit(card);
  return state;
}

// Steps forward without an undo and without checking that the mover holds the card, so the played
// cards have to be legal and in order.
void playCard(Minimax& state, CardIndex card) {
  state.hands[state.toMove] &= ~cardBit(card);
  state.trick[state.cardsInTrick++] = card;
  if (state.cardsInTrick == 4) {
    const Seat winner = state.trickWinner();
    state.cardsInTrick = 0;
    state.toMove = winner;
    state.trickLeader = winner;
  } else {
    state.toMove = nextSeat(state.toMove);
  }
}

Minimax positionAfter(const CardOwners& owners, const std::vector<CardIndex>& played, Seat leader,
                      Strain strain) {
  Minimax state = startPosition(owners, leader, strain);
  for (CardIndex card : played) playCard(state, card);
  return state;
}

}  // namespace

std::vector<int> referenceCardValues(const CardOwners& owners, const std::vector<CardIndex>& played,
                                     Seat leader, Strain strain) {
  Minimax state = positionAfter(owners, played, leader, strain);
  std::vector<int> values(52, -1);
  for (CardSet cards = state.legalCards(); cards; cards &= cards - 1) {
    const CardIndex card = __builtin_ctzll(cards);
    // valueOf restores the state, so each card is scored from the same position.
    values[card] = state.valueOf(card);
  }
  return values;
}

int referenceTricks(const CardOwners& owners, Seat leader, Strain strain) {
  Minimax state = startPosition(owners, leader, strain);
  return state.best();
}

Seat referenceToMove(const CardOwners& owners, const std::vector<CardIndex>& played, Seat leader,
                     Strain strain) {
  return positionAfter(owners, played, leader, strain).toMove;
}

std::vector<CardIndex> referenceLegalCards(const CardOwners& owners,
                                           const std::vector<CardIndex>& played, Seat leader,
                                           Strain strain) {
  std::vector<CardIndex> legal;
  for (CardSet cards = positionAfter(owners, played, leader, strain).legalCards(); cards;
       cards &= cards - 1)
    legal.push_back(__builtin_ctzll(cards));
  return legal;
}

}  // namespace tricklet::testing
