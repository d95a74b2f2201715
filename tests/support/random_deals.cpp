/*
 * Deals from a shuffled pack and builds plays card by card, asking the reference solver which
 * cards are legal.
 */
#include "tests/support/random_deals.h"

#include <algorithm>

#include "tests/support/reference_solver.h"

namespace tricklet::testing {

CardOwners randomDeal(std::mt19937& random, int cardsPerHand) {
  std::vector<CardIndex> deck(52);
  for (CardIndex card = 0; card < 52; ++card) deck[card] = card;
  std::shuffle(deck.begin(), deck.end(), random);
  CardOwners owners = noOwners();
  // Seats take turns: with cardsPerHand 2, deck[0] to deck[7] are dealt and the rest keep no
  // owner.
  for (int k = 0; k < 4 * cardsPerHand; ++k) owners[deck[k]] = k % 4;
  return owners;
}

std::vector<CardIndex> randomPlay(std::mt19937& random, const CardOwners& owners, Seat leader,
                                  Strain strain, int count) {
  std::vector<CardIndex> played;
  for (int k = 0; k < count; ++k) {
    // count must not exceed the cards dealt, since the draw below needs at least one legal card.
    const std::vector<CardIndex> cards = referenceLegalCards(owners, played, leader, strain);
    played.push_back(
        cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random)]);
  }
  return played;
}

}  // namespace tricklet::testing
