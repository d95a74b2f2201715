// Par: the result both sides reach when each bids to its best makeable contract, the other
// side sacrifices (doubled) whenever that costs less than letting the contract stand, and a
// contract that both sides could make goes to the side that bids first from the dealer.
// Computed from a full deal's trick table alone, as an auction between the two sides with
// every contract that fails doubled; the text forms follow the PBN OptimumScore and
// ParContract tags.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "deal/cards.h"

namespace tricklet {

enum class Vulnerability { NONE, NORTH_SOUTH, EAST_WEST, BOTH };

// The PBN Vulnerable values: None, Love, -, NS, EW, All, Both (either case). False for any
// other text.
bool parseVulnerability(std::string_view text, Vulnerability& vulnerability);
// "None", "NS", "EW", "All".
const char* vulnerabilityName(Vulnerability vulnerability);
bool isVulnerable(Vulnerability vulnerability, Side side);

// The declarer's score of a contract of level 1..7 taking tricks (of 13): positive when made
// (undoubled), the doubled penalty as a negative number when it fails.
int contractScore(int level, Strain strain, int tricks, bool vulnerable);

struct ParContract {
  int level;  // 1..7
  Strain strain;
  bool doubled;  // a sacrifice, which fails
  Seat declarer;
};

struct ParResult {
  int score;  // North-South's view; 0 when the deal is passed out
  // Lowest level in each strain that reaches the par score, for every declarer who takes
  // the tricks: ordered by side, strain (NT S H D C) and declarer (N S E W). Empty when
  // passed out.
  std::vector<ParContract> contracts;
};

// tricks[declarer][strain] of a full deal (13 cards a hand).
ParResult computePar(const int (&tricks)[4][5], Seat dealer, Vulnerability vulnerability);

// "4S", "5DX", "3NT".
std::string contractText(const ParContract& contract);
// "NS 620", "EW 100", "NS 0".
std::string optimumScoreText(const ParResult& par);
// "NS 4S", "N 3NT; NS 4H", "EW 5DX", "Pass": the seats that declare each contract.
std::string parContractText(const ParResult& par);

}  // namespace tricklet
