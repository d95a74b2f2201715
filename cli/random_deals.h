// Random full deals that come out the same on every machine and compiler: a splitmix64
// generator and a Fisher-Yates shuffle with explicit arithmetic, since the standard
// library's distributions are free to differ between implementations.
#pragma once

#include <cstdint>
#include <vector>

#include "deal/cards.h"

namespace tricklet::cli {

class DealGenerator {
 public:
  explicit DealGenerator(std::uint64_t seed) : state(seed) {}
  CardOwners nextDeal();

 private:
  std::uint64_t nextNumber();
  std::uint64_t state;
};

// The benchmark's deals: always the same for the same count, each a prefix of the next.
std::vector<CardOwners> benchDeals(int count);

}  // namespace tricklet::cli
