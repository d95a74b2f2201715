#include "deal/par.h"

#include <algorithm>
#include <cctype>

#include "deal/notation.h"

namespace tricklet {

namespace {

// Bids in auction order: 1C 1D 1H 1S 1NT 2C ... 7NT are 1..35; 0 is no bid yet.
constexpr int BID_COUNT = 35;
constexpr int NO_BID = 0;
constexpr int PASSES_AFTER_BID = 3;
constexpr int PASSES_WITHOUT_BID = 4;

int bidLevel(int bid) { return (bid - 1) / 5 + 1; }
Strain bidStrain(int bid) {
  const int denomination = (bid - 1) % 5;  // clubs 0 .. notrump 4
  return denomination == 4 ? NOTRUMP : CLUBS - denomination;
}
int bidOf(int level, Strain strain) {
  const int denomination = strain == NOTRUMP ? 4 : CLUBS - strain;
  return (level - 1) * 5 + denomination + 1;
}

constexpr Seat SIDE_SEATS[2][2] = {{WEST, EAST}, {NORTH, SOUTH}};

// The auction as a game of perfect information between the two sides, calls alternating
// between them from the dealer: North-South maximise their score, East-West minimise it.
// A side bids a strain with whichever partner takes more tricks in it; a final contract
// that fails is doubled. Small enough (36 bids x owner x mover x passes) to solve whole.
class ParAuction {
 public:
  ParAuction(const int (&tricks)[4][5], Vulnerability vulnerability)
      : tricks(tricks), vulnerability(vulnerability) {}

  int value(int bid, Side owner, Side mover, int passes) {
    if (bid != NO_BID && passes == PASSES_AFTER_BID) return finalScore(bid, owner);
    if (bid == NO_BID && passes == PASSES_WITHOUT_BID) return 0;
    int& memo = values[bid][owner][mover][passes];
    if (known[bid][owner][mover][passes]) return memo;
    int best = value(bid, owner, 1 - mover, passes + 1);
    for (int next = bid + 1; next <= BID_COUNT; ++next) {
      const int outcome = value(next, mover, 1 - mover, 0);
      best = mover == NORTH_SOUTH ? std::max(best, outcome) : std::min(best, outcome);
    }
    known[bid][owner][mover][passes] = true;
    memo = best;
    return best;
  }

  // Marks every final contract that some line of best calls from this state ends in.
  void markFinals(int bid, Side owner, Side mover, int passes) {
    if (bid != NO_BID && passes == PASSES_AFTER_BID) {
      isFinal[bid][owner] = true;
      return;
    }
    if (bid == NO_BID && passes == PASSES_WITHOUT_BID) return;
    if (visited[bid][owner][mover][passes]) return;
    visited[bid][owner][mover][passes] = true;
    const int target = value(bid, owner, mover, passes);
    if (value(bid, owner, 1 - mover, passes + 1) == target)
      markFinals(bid, owner, 1 - mover, passes + 1);
    for (int next = bid + 1; next <= BID_COUNT; ++next)
      if (value(next, mover, 1 - mover, 0) == target) markFinals(next, mover, 1 - mover, 0);
  }

  bool endsIn(int bid, Side owner) const { return isFinal[bid][owner]; }

  // No higher contract of the other side, standing as the final one, would score better
  // for it: the contract is not open to an outbid that looks profitable, such as a cheap
  // sacrifice or a making partscore over a low contract that the other side could raise.
  bool isStable(int bid, Side owner) const {
    const int score = finalScore(bid, owner);
    const Side other = 1 - owner;
    for (int higher = bid + 1; higher <= BID_COUNT; ++higher) {
      const int outbid = finalScore(higher, other);
      if (other == NORTH_SOUTH ? outbid > score : outbid < score) return false;
    }
    return true;
  }

  int bestTricks(Side side, Strain strain) const {
    return std::max(tricks[SIDE_SEATS[side][0]][strain], tricks[SIDE_SEATS[side][1]][strain]);
  }

 private:
  int finalScore(int bid, Side owner) const {
    const int score =
        contractScore(bidLevel(bid), bidStrain(bid), bestTricks(owner, bidStrain(bid)),
                      isVulnerable(vulnerability, owner));
    return owner == NORTH_SOUTH ? score : -score;
  }

  const int (&tricks)[4][5];
  Vulnerability vulnerability;
  int values[BID_COUNT + 1][2][2][PASSES_WITHOUT_BID + 1]{};
  bool known[BID_COUNT + 1][2][2][PASSES_WITHOUT_BID + 1]{};
  bool visited[BID_COUNT + 1][2][2][PASSES_WITHOUT_BID + 1]{};
  bool isFinal[BID_COUNT + 1][2]{};
};

bool equalsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() &&
         std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) ==
                  std::toupper(static_cast<unsigned char>(b));
         });
}

// The same contract of the same side: one entry of the text form, however many declarers.
bool sameBid(const ParContract& a, const ParContract& b) {
  return a.level == b.level && a.strain == b.strain && sideOf(a.declarer) == sideOf(b.declarer);
}

}  // namespace

bool parseVulnerability(std::string_view text, Vulnerability& vulnerability) {
  if (equalsIgnoringCase(text, "None") || equalsIgnoringCase(text, "Love") || text == "-")
    vulnerability = Vulnerability::NONE;
  else if (equalsIgnoringCase(text, "NS"))
    vulnerability = Vulnerability::NORTH_SOUTH;
  else if (equalsIgnoringCase(text, "EW"))
    vulnerability = Vulnerability::EAST_WEST;
  else if (equalsIgnoringCase(text, "All") || equalsIgnoringCase(text, "Both"))
    vulnerability = Vulnerability::BOTH;
  else
    return false;
  return true;
}

const char* vulnerabilityName(Vulnerability vulnerability) {
  switch (vulnerability) {
    case Vulnerability::NONE:
      return "None";
    case Vulnerability::NORTH_SOUTH:
      return "NS";
    case Vulnerability::EAST_WEST:
      return "EW";
    case Vulnerability::BOTH:
      return "All";
  }
  return "None";
}

bool isVulnerable(Vulnerability vulnerability, Side side) {
  switch (vulnerability) {
    case Vulnerability::NONE:
      return false;
    case Vulnerability::NORTH_SOUTH:
      return side == NORTH_SOUTH;
    case Vulnerability::EAST_WEST:
      return side == WEST_EAST;
    case Vulnerability::BOTH:
      return true;
  }
  return false;
}

int contractScore(int level, Strain strain, int tricks, bool vulnerable) {
  const int needed = level + 6;
  if (tricks < needed) {
    const int down = needed - tricks;
    if (vulnerable) return -(200 + 300 * (down - 1));
    return -(100 + 200 * std::min(down - 1, 2) + 300 * std::max(down - 3, 0));
  }
  const int perTrick = strain == CLUBS || strain == DIAMONDS ? 20 : 30;
  const int contracted = level * perTrick + (strain == NOTRUMP ? 10 : 0);
  int score = contracted + (tricks - needed) * perTrick;
  score += contracted >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  return score;
}

ParResult computePar(const int (&tricks)[4][5], Seat dealer, Vulnerability vulnerability) {
  ParAuction auction(tricks, vulnerability);
  ParResult par{auction.value(NO_BID, WEST_EAST, sideOf(dealer), 0), {}};
  auction.markFinals(NO_BID, WEST_EAST, sideOf(dealer), 0);
  // Best calls often reach the par score through several final contracts, some of which
  // only stand because the other side is indifferent. Par names those that stand on their own.
  bool keep[BID_COUNT + 1][2]{};
  bool anyStable = false;
  for (int bid = 1; bid <= BID_COUNT; ++bid)
    for (Side side : {NORTH_SOUTH, WEST_EAST}) {
      keep[bid][side] = auction.endsIn(bid, side) && auction.isStable(bid, side);
      anyStable = anyStable || keep[bid][side];
    }
  for (Side side : {NORTH_SOUTH, WEST_EAST}) {
    for (Strain strain : STRAIN_ORDER) {
      for (int level = 1; level <= 7; ++level) {
        const int bid = bidOf(level, strain);
        if (!auction.endsIn(bid, side) || (anyStable && !keep[bid][side])) continue;
        const int best = auction.bestTricks(side, strain);
        for (Seat declarer : DECLARER_ORDER)
          if (sideOf(declarer) == side && tricks[declarer][strain] == best)
            par.contracts.push_back({level, strain, best < level + 6, declarer});
        break;
      }
    }
  }
  return par;
}

std::string contractText(const ParContract& contract) {
  return std::to_string(contract.level) + strainName(contract.strain) +
         (contract.doubled ? "X" : "");
}

std::string optimumScoreText(const ParResult& par) {
  return par.score >= 0 ? "NS " + std::to_string(par.score) : "EW " + std::to_string(-par.score);
}

std::string parContractText(const ParResult& par) {
  if (par.contracts.empty()) return "Pass";
  const std::vector<ParContract>& contracts = par.contracts;
  std::string text;
  for (std::size_t first = 0, next = 0; first < contracts.size(); first = next) {
    std::string seats;
    while (next < contracts.size() && sameBid(contracts[first], contracts[next]))
      seats += seatLetter(contracts[next++].declarer);
    if (!text.empty()) text += "; ";
    text += seats + " " + contractText(contracts[first]);
  }
  return text;
}

}  // namespace tricklet
