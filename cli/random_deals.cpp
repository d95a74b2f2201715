/*
 * Produces repeatable pseudo-random deals: nextNumber steps the generator, nextDeal shuffles a
 * deck with its numbers, and benchDeals draws deals in sequence from a fixed seed.
 */
#include "cli/random_deals.h"

namespace tricklet::cli {

namespace {

constexpr std::uint64_t BENCH_SEED = 0x7472'6963'6b6c'6574;  // "tricklet"

}  // namespace

std::uint64_t DealGenerator::nextNumber() {
  // The state only moves by a constant, wrapping at 64 bits; the mixing works on a copy.
  state += 0x9e37'79b9'7f4a'7c15;
  std::uint64_t mixed = state;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58'476d'1ce4'e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d0'49bb'1331'11eb;
  return mixed ^ (mixed >> 31);
}

CardOwners DealGenerator::nextDeal() {
  CardIndex deck[52];
  for (CardIndex card = 0; card < 52; ++card) deck[card] = card;
  for (int last = 51; last > 0; --last) {
    // The pick may equal last, so a card can stay where it is.
    const int pick = static_cast<int>(nextNumber() % static_cast<std::uint64_t>(last + 1));
    const CardIndex swapped = deck[last];
    deck[last] = deck[pick];
    deck[pick] = swapped;
  }
  CardOwners owners;
  // Thirteen positions go to each seat: 0 to 12 to seat 0, 13 to 25 to seat 1.
  for (int position = 0; position < 52; ++position) owners[deck[position]] = position / 13;
  return owners;
}

std::vector<CardOwners> benchDeals(int count) {
  DealGenerator generator(BENCH_SEED);
  std::vector<CardOwners> deals;
  for (int deal = 0; deal < count; ++deal) deals.push_back(generator.nextDeal());
  return deals;
}

}  // namespace tricklet::cli
