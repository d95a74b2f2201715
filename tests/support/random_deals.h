// Random deals and random legal play for the tests, reproducible from the generator's seed.
#pragma once

#include <random>
#include <vector>

#include "deal/cards.h"

namespace tricklet::testing {

// A deal of cardsPerHand cards a hand (13 a full deal, fewer an end position), drawn from
// the whole pack.
CardOwners randomDeal(std::mt19937& random, int cardsPerHand);

// A random legal play of count cards from the leader's first card.
std::vector<CardIndex> randomPlay(std::mt19937& random, const CardOwners& owners, Seat leader,
                                  Strain strain, int count);

}  // namespace tricklet::testing
