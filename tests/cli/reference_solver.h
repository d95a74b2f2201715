// A plain minimax over single cards, with no pruning, grouping or table: slow, but too simple
// to be wrong. The tests hold the command line's answers on small end positions to it.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "deal/cards.h"

namespace tricklet::cli::testing {

struct ReferencePosition {
  std::vector<CardIndex> hands[4];
  Strain trump = NOTRUMP;
  Seat toMove = NO_SEAT;
  std::vector<std::pair<Seat, CardIndex>> trick;  // the cards of the trick in progress

  explicit ReferencePosition(const CardOwners& owners, Strain strain, Seat leader)
      : trump(strain), toMove(leader) {
    for (CardIndex card = 0; card < 52; ++card)
      if (owners[card] >= 0) hands[owners[card]].push_back(card);
  }

  int tricksLeft() const {
    std::size_t cards = trick.size();
    for (const auto& hand : hands) cards += hand.size();
    return static_cast<int>(cards / 4);
  }

  std::vector<CardIndex> legalCards() const {
    const auto& hand = hands[toMove];
    if (trick.empty()) return hand;
    const Suit led = suitOf(trick.front().second);
    std::vector<CardIndex> following;
    for (const CardIndex card : hand)
      if (suitOf(card) == led) following.push_back(card);
    return following.empty() ? hand : following;
  }

  Seat trickWinner() const {
    auto score = [&](CardIndex card) {
      if (trump != NOTRUMP && suitOf(card) == trump) return 100 + rankOf(card);
      return suitOf(card) == suitOf(trick.front().second) ? rankOf(card) : -1;
    };
    return std::max_element(
               trick.begin(), trick.end(),
               [&](const auto& a, const auto& b) { return score(a.second) < score(b.second); })
        ->first;
  }

  // Plays a legal card; returns the winner when it completed a trick, else NO_SEAT.
  Seat play(CardIndex card) {
    auto& hand = hands[toMove];
    hand.erase(std::find(hand.begin(), hand.end(), card));
    trick.emplace_back(toMove, card);
    if (trick.size() < 4) {
      toMove = nextSeat(toMove);
      return NO_SEAT;
    }
    toMove = trickWinner();
    trick.clear();
    return toMove;
  }

  // The tricks the mover's side takes from the current trick (included) if it plays card.
  int valueOf(CardIndex card) const {
    ReferencePosition next = *this;
    const int left = tricksLeft();
    const Seat winner = next.play(card);
    if (winner != NO_SEAT) {
      const int rest = next.bestTricks();
      return sideOf(winner) == sideOf(toMove) ? 1 + rest : left - 1 - rest;
    }
    const int theirs = next.bestTricks();
    return sideOf(next.toMove) == sideOf(toMove) ? theirs : left - theirs;
  }

  // The tricks the mover's side takes with best play.
  int bestTricks() const {
    if (tricksLeft() == 0) return 0;
    int best = 0;
    for (const CardIndex card : legalCards()) best = std::max(best, valueOf(card));
    return best;
  }
};

// An end position of cardsPerHand cards a hand, dealt at random from the whole pack.
inline CardOwners randomEndPosition(std::mt19937& random, int cardsPerHand) {
  CardIndex deck[52];
  for (CardIndex card = 0; card < 52; ++card) deck[card] = card;
  for (int last = 51; last > 0; --last) std::swap(deck[last], deck[random() % (last + 1)]);
  CardOwners owners = noOwners();
  for (int dealt = 0; dealt < 4 * cardsPerHand; ++dealt) owners[deck[dealt]] = dealt % 4;
  return owners;
}

}  // namespace tricklet::cli::testing
