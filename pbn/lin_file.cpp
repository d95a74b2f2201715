#include "pbn/lin_file.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "deal/notation.h"

namespace tricklet {

namespace {

// The seats in LIN's order: South, West, North, East, as md and pn list them.
constexpr Seat LIN_SEATS[4] = {SOUTH, WEST, NORTH, EAST};

constexpr std::string_view LIN_OPENING_TAGS[] = {"vg", "pn", "qx", "md", "st", "rh", "ah"};

bool isBlank(char character) {
  return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

char lower(char character) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

std::string lowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& character : lowered) character = lower(character);
  return lowered;
}

std::vector<std::string_view> splitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

struct LinPair {
  std::int32_t position;  // offset of the tag's first character
  std::string tag;        // lower case
  std::string_view value;
};

// The pairs in file order. A value without its closing '|' runs to the end of the file.
std::vector<LinPair> splitPairs(std::string_view bytes) {
  std::vector<LinPair> pairs;
  std::size_t at = 0;
  while (at < bytes.size()) {
    while (at < bytes.size() && isBlank(bytes[at])) ++at;
    if (at == bytes.size()) break;
    const std::size_t bar = bytes.find('|', at);
    if (bar == std::string_view::npos) break;  // trailing text that is no pair
    const std::size_t end = std::min(bytes.find('|', bar + 1), bytes.size());
    pairs.push_back({static_cast<std::int32_t>(at), lowerCase(trim(bytes.substr(at, bar - at))),
                     bytes.substr(bar + 1, end - bar - 1)});
    at = end + 1;
  }
  return pairs;
}

// md: the dealer's digit (1 South, 2 West, 3 North, 4 East) and the hands of South, West,
// North and East, "S...H...D...C..." each; the fourth may be left out. The hands are written
// as a PBN deal from South (whose clockwise order is LIN's) so that one parser judges both.
bool parseLinDeal(std::string_view text, LinBoard& board, DealFault& fault) {
  fault = DealFault{};
  text = trim(text);
  if (!text.empty() && text[0] >= '1' && text[0] <= '4') {
    board.dealer = LIN_SEATS[text[0] - '1'];
    text.remove_prefix(1);
  }
  const std::vector<std::string_view> hands = splitFields(text);
  std::string pbnDeal = "S:";
  for (std::size_t hand = 0; hand < std::max<std::size_t>(hands.size(), 4); ++hand) {
    const std::string_view cards = hand < hands.size() ? trim(hands[hand]) : std::string_view();
    if (hand >= 4) {
      if (cards.empty()) continue;
      fault.kind = DealFaultKind::TEXT_AFTER_DEAL;
      return false;
    }
    if (hand > 0) pbnDeal += ' ';
    if (cards.empty()) {
      pbnDeal += '-';
      continue;
    }
    static constexpr std::string_view SUIT_LETTERS = "shdc";
    std::string suits[4];
    std::size_t suit = std::string_view::npos;
    for (const char character : cards) {
      const std::size_t named = SUIT_LETTERS.find(lower(character));
      if (named != std::string_view::npos) {
        suit = named;
        continue;
      }
      // Ranks are the PBN parser's to judge; a character before any suit, or one that means
      // something between PBN hands, is none.
      if (suit == std::string_view::npos || character == '.' || character == '-' ||
          character == '\0' || isBlank(character)) {
        fault.kind = DealFaultKind::BAD_CHARACTER;
        fault.seat = LIN_SEATS[hand];
        fault.character = character;
        return false;
      }
      suits[suit] += character;
    }
    pbnDeal += suits[0] + '.' + suits[1] + '.' + suits[2] + '.' + suits[3];
  }
  CardOwners owners;
  const int handSize = parsePbnDeal(pbnDeal.c_str(), owners, fault);
  if (handSize == 0) return false;
  if (handSize < 13) {
    fault.kind = DealFaultKind::NOT_FULL_DEAL;
    fault.handSize = handSize;
    return false;
  }
  board.deal.owners = owners;
  return true;
}

bool parseVulnerability(std::string_view text, std::string& vulnerable) {
  const std::string value = lowerCase(trim(text));
  if (value == "0" || value == "o" || value == "-")
    vulnerable = "None";
  else if (value == "n")
    vulnerable = "NS";
  else if (value == "e")
    vulnerable = "EW";
  else if (value == "b")
    vulnerable = "All";
  else
    return false;
  return true;
}

// The auction so far, checked call by call.
struct Auction {
  Seat dealer = NO_SEAT;
  int calls = 0;
  int passesInRow = 0;
  int lastBid = -1;  // 5 * (level - 1) + strain rank (clubs 0 .. notrump 4); -1 none
  Seat lastBidder = NO_SEAT;
  int doubles = 0;  // of the last bid: 0, 1 doubled, 2 redoubled
  Seat doubler = NO_SEAT;
  // The first seat of each side to name each strain: [side][strain].
  Seat firstToName[2][5] = {{NO_SEAT, NO_SEAT, NO_SEAT, NO_SEAT, NO_SEAT},
                            {NO_SEAT, NO_SEAT, NO_SEAT, NO_SEAT, NO_SEAT}};

  bool ended() const { return (lastBid >= 0 && passesInRow >= 3) || passesInRow >= 4; }
};

constexpr Strain STRAIN_OF_RANK[5] = {CLUBS, DIAMONDS, HEARTS, SPADES, NOTRUMP};

std::string callPlace(int number, std::string_view call) {
  return "call " + std::to_string(number) + " (" + std::string(call) + ")";
}

// Adds a call; an empty result, or the reason it is not legal.
std::string addCall(Auction& auction, std::string_view text) {
  std::string_view call = trim(text);
  if (!call.empty() && call.back() == '!') call.remove_suffix(1);  // an alert
  const std::string lowered = lowerCase(call);
  const int number = auction.calls + 1;
  if (auction.dealer == NO_SEAT) return "the auction has no dealer";
  if (auction.ended()) return callPlace(number, call) + " comes after the end of the auction";
  const Seat caller = (auction.dealer + auction.calls) & 3;
  if (lowered == "p") {
    ++auction.passesInRow;
  } else if (lowered == "d" || lowered == "x") {
    if (auction.lastBid < 0 || auction.doubles != 0 || sideOf(auction.lastBidder) == sideOf(caller))
      return callPlace(number, call) + " is not a legal double";
    auction.doubles = 1;
    auction.doubler = caller;
    auction.passesInRow = 0;
  } else if (lowered == "r" || lowered == "xx") {
    if (auction.doubles != 1 || sideOf(auction.doubler) == sideOf(caller))
      return callPlace(number, call) + " is not a legal redouble";
    auction.doubles = 2;
    auction.passesInRow = 0;
  } else {
    static constexpr std::string_view STRAIN_LETTERS = "cdhsn";
    const bool notrump = lowered.size() == 3 && lowered.compare(1, 2, "nt") == 0;
    if ((lowered.size() != 2 && !notrump) || lowered[0] < '1' || lowered[0] > '7' ||
        STRAIN_LETTERS.find(lowered[1]) == std::string_view::npos)
      return callPlace(number, call) + " is not a call";
    const int rank = static_cast<int>(STRAIN_LETTERS.find(lowered[1]));
    const int bid = 5 * (lowered[0] - '1') + rank;
    if (bid <= auction.lastBid) return callPlace(number, call) + " is insufficient";
    auction.lastBid = bid;
    auction.lastBidder = caller;
    auction.doubles = 0;
    auction.passesInRow = 0;
    Seat& first = auction.firstToName[sideOf(caller)][rank];
    if (first == NO_SEAT) first = caller;
  }
  ++auction.calls;
  return {};
}

// The contract of the auction: the last bid, declared by the first of its side to name the
// strain. Without a bid (a passed-out board) there is no contract.
void takeContract(const Auction& auction, RecordedDeal& deal) {
  deal.declarer = NO_SEAT;
  deal.strain = 0;
  deal.level = 0;
  if (auction.lastBid < 0) return;
  const int rank = auction.lastBid % 5;
  deal.declarer = auction.firstToName[sideOf(auction.lastBidder)][rank];
  deal.strain = STRAIN_OF_RANK[rank];
  deal.level = auction.lastBid / 5 + 1;
  deal.facts.contract = std::to_string(deal.level) + strainName(deal.strain) +
                        std::string(static_cast<std::size_t>(auction.doubles), 'X');
}

// What the window shows of a loaded game, in the form the PBN tags give it.
void takeFacts(LinBoard& board) {
  GameFacts& facts = board.deal.facts;
  facts.board = board.board;
  for (int seat = 0; seat < 4; ++seat) facts.players[seat] = board.names[seat];
  if (board.dealer != NO_SEAT) facts.dealer = std::string(1, seatLetter(board.dealer));
  facts.vulnerable = board.vulnerable;
}

// Reads one board's pairs into board; names are the file's players as known at its deal.
class BoardReader {
 public:
  explicit BoardReader(LinBoard& board) : board_(board) {
    board_.deal.handSize = 13;
    board_.deal.declarer = NO_SEAT;
    std::fill(board_.deal.play, board_.deal.play + 52, NO_CARD);
  }

  void take(const LinPair& pair) {
    const std::string& tag = pair.tag;
    if (tag == "md") {
      dealSeen = true;
      DealFault fault;
      if (!parseLinDeal(pair.value, board_, fault)) {
        if (board_.error.empty()) board_.dealFault = fault;
        fail("Deal is invalid.");
      }
      auction_.dealer = board_.dealer;
    } else if (tag == "sv") {
      if (!parseVulnerability(pair.value, board_.vulnerable))
        fail("vulnerability '" + std::string(trim(pair.value)) + "' is not one of 0 o - n e b");
    } else if (tag == "ah") {
      board_.title = std::string(trim(pair.value));
    } else if (tag == "mb") {
      if (playedCards_ > 0 || board_.claim >= 0) {
        fail(callPlace(auction_.calls + 1, trim(pair.value)) + " comes after the play began");
      } else {
        const std::string reason = addCall(auction_, pair.value);
        if (!reason.empty()) fail("the auction is not legal: " + reason);
      }
    } else if (tag == "pc") {
      takeCard(pair.value);
    } else if (tag == "mc") {
      takeClaim(pair.value);
    }
  }

  // The contract from the auction, once the board's pairs are all taken.
  void finish() {
    takeContract(auction_, board_.deal);
    if (board_.deal.declarer == NO_SEAT) {
      std::fill(board_.deal.play, board_.deal.play + 52, NO_CARD);
      board_.claim = -1;
    }
  }

  bool dealSeen = false;
  bool callsSeen() const { return auction_.calls > 0; }

 private:
  void fail(const std::string& reason) {
    if (board_.error.empty()) board_.error = reason;
  }

  void takeCard(std::string_view text) {
    const std::string_view word = trim(text);
    const std::string name(word);
    const CardIndex card = parsePbnCard(name.c_str());
    if (card == NO_CARD) {
      fail("card " + std::to_string(playedCards_ + 1) + " (" + name + ") is not a card");
      return;
    }
    // A claim ends the recorded play; more than 52 cards are ignored as in PBN.
    if (board_.claim >= 0 || playedCards_ >= 52) return;
    board_.deal.play[playedCards_++] = card;
  }

  void takeClaim(std::string_view text) {
    const std::string_view value = trim(text);
    int tricks = 0;
    bool digits = !value.empty() && value.size() <= 2;
    for (std::size_t k = 0; digits && k < value.size(); ++k) {
      digits = value[k] >= '0' && value[k] <= '9';
      tricks = 10 * tricks + (value[k] - '0');
    }
    if (!digits || tricks > 13) {
      fail("claim '" + std::string(value) + "' is not a number of tricks");
      return;
    }
    if (board_.claim < 0) board_.claim = tricks;
  }

  LinBoard& board_;
  Auction auction_;
  int playedCards_ = 0;
};

}  // namespace

bool beginsWithLinPair(std::string_view bytes) {
  std::size_t at = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // a UTF-8 byte-order mark
  while (at < bytes.size() && isBlank(bytes[at])) ++at;
  if (bytes.size() - at < 3 || bytes[at + 2] != '|') return false;
  const std::string tag = lowerCase(bytes.substr(at, 2));
  return std::find(std::begin(LIN_OPENING_TAGS), std::end(LIN_OPENING_TAGS), tag) !=
         std::end(LIN_OPENING_TAGS);
}

bool hasLinExtension(const PathChar* path) {
  std::size_t length = 0;
  while (path[length] != 0) ++length;
  if (length < 4) return false;
  const PathChar* end = path + length - 4;
  return end[0] == '.' && (end[1] == 'l' || end[1] == 'L') && (end[2] == 'i' || end[2] == 'I') &&
         (end[3] == 'n' || end[3] == 'N');
}

bool isLinFile(const PathChar* path, std::string_view bytes) {
  return beginsWithLinPair(bytes) || hasLinExtension(path);
}

std::vector<LinBoard> readLinBoards(std::string_view bytes) {
  std::vector<LinBoard> boards;
  std::string event;
  std::vector<std::string> players;  // pn's names in LIN's order, four or eight
  LinBoard board;
  std::unique_ptr<BoardReader> reader;
  std::int32_t pendingStart = -1;  // the first pair since the last one of a board
  auto takeNames = [&] {
    const std::size_t first = board.room == 'c' && players.size() >= 8 ? 4 : 0;
    for (std::size_t k = 0; k < 4; ++k)
      board.names[LIN_SEATS[k]] = first + k < players.size() ? players[first + k] : std::string();
  };
  auto finishBoard = [&] {
    if (reader && reader->dealSeen) {
      reader->finish();
      boards.push_back(std::move(board));
    }
    reader.reset();
  };
  auto beginBoard = [&](std::int32_t position) {
    finishBoard();
    board = LinBoard{};
    board.position = position;
    board.event = event;
    reader = std::make_unique<BoardReader>(board);
  };
  for (const LinPair& pair : splitPairs(bytes)) {
    if (pair.tag == "qx") {
      beginBoard(pair.position);
      const std::string_view value = trim(splitFields(pair.value).front());
      if (!value.empty()) {
        const char room = lower(value[0]);
        if (room == 'o' || room == 'c') board.room = room;
        const std::string_view number = value.substr(board.room != 0 ? 1 : 0);
        if (!number.empty() &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
          board.board = std::string(number);
      }
      pendingStart = -1;
      continue;
    }
    if (pair.tag == "md" && (!reader || reader->dealSeen))
      beginBoard(pendingStart >= 0 ? pendingStart : pair.position);
    if (pair.tag == "vg") {
      event = std::string(trim(splitFields(pair.value).front()));
      if (reader && !reader->dealSeen) board.event = event;
    } else if (pair.tag == "pn") {
      players.clear();
      for (const std::string_view name : splitFields(pair.value)) players.emplace_back(trim(name));
      // Names given before a board's auction are its table's; later ones the next board's.
      if (reader && !reader->callsSeen()) takeNames();
    }
    const bool boardPair = pair.tag == "md" || pair.tag == "sv" || pair.tag == "ah" ||
                           pair.tag == "mb" || pair.tag == "pc" || pair.tag == "mc" ||
                           pair.tag == "an";
    if (!boardPair) {
      if (pendingStart < 0) pendingStart = pair.position;
      continue;
    }
    if (!reader) beginBoard(pendingStart >= 0 ? pendingStart : pair.position);
    pendingStart = -1;
    if (pair.tag == "md") takeNames();
    reader->take(pair);
  }
  finishBoard();
  for (LinBoard& kept : boards) {
    // Without qx the title says the number: "Board 7".
    if (kept.board.empty()) {
      std::size_t digits = kept.title.size();
      while (digits > 0 && kept.title[digits - 1] >= '0' && kept.title[digits - 1] <= '9') --digits;
      if (digits < kept.title.size()) kept.board = kept.title.substr(digits);
    }
    takeFacts(kept);
  }
  return boards;
}

std::string linBoardDescription(const LinBoard& board) {
  std::string description;
  if (!board.board.empty()) description = board.board + ": ";
  if (!board.event.empty())
    description += board.event;
  else if (!board.title.empty())
    description += board.title;
  else
    description += "(No Description)";
  if (board.room == 'o') description += " (Open Room)";
  if (board.room == 'c') description += " (Closed Room)";
  return description.substr(0, 255);
}

}  // namespace tricklet
