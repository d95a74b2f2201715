/*
 * Reads one game of a PBN file into a RecordedDeal: the owners of the cards, the contract, the
 * play in the order of the tricks, and facts such as names and vulnerability. A visitor gathers
 * tags and play tokens in a PbnGame while the file is walked, and the deal is written only when
 * the walk succeeds and has seen a Deal tag. Tags whose value is "#" need the games before this
 * one, so such a game is read a second time after the earlier values are collected. The text
 * parsers for seats, deals, cards and contracts work on zero-terminated strings and need no
 * reader.
 */
#include "pbn/game_tags.h"

#include <algorithm>
#include <cstring>

#include "pbn/tag_walker.h"

namespace tricklet {

namespace {

// '2'..'9', T, J, Q, K, A in either case; -1 for anything else.
Rank rankFromLetter(char letter) {
  // Ranks count from 0 for the two, so '9' gives 7 and T follows with 8.
  if (letter >= '2' && letter <= '9') return letter - '2';
  switch (letter) {
    case 'T':
    case 't':
      return 8;
    case 'J':
    case 'j':
      return 9;
    case 'Q':
    case 'q':
      return 10;
    case 'K':
    case 'k':
      return 11;
    case 'A':
    case 'a':
      return ACE;
    default:
      return -1;
  }
}

Suit suitFromLetter(char letter) {
  switch (letter) {
    case 'S':
    case 's':
      return SPADES;
    case 'H':
    case 'h':
      return HEARTS;
    case 'D':
    case 'd':
      return DIAMONDS;
    case 'C':
    case 'c':
      return CLUBS;
    default:
      return -1;
  }
}

bool isLetter(char character, char upperCase) {
  return character == upperCase || character == upperCase - 'A' + 'a';
}

// A strain at text: NT or a suit letter; advances text past it.
Strain takeStrain(const char*& text) {
  // The second character is read only when the first is an N, so an empty text is not overrun.
  // Without a strain the result is -1 and text stays where it was.
  if (isLetter(text[0], 'N') && isLetter(text[1], 'T')) {
    text += 2;
    return NOTRUMP;
  }
  const Suit suit = suitFromLetter(text[0]);
  if (suit >= 0) ++text;
  return suit;
}

// What the loader gathers while it reads one game.
struct PbnGame {
  CardOwners owners = noOwners();
  int handSize = 0;
  // While reading, four slots make a trick, one per column from playSeat; slots without a readable
  // card hold NO_CARD.
  CardIndex play[52];
  int playSlot = -1;  // next slot of play to fill; -1 outside a play section
  bool playSeen = false;
  bool dealSeen = false;
  // Once set, it bars later Declarer and Contract tags from supplying a contract; the cards can
  // still be loaded.
  bool contractUnusable = false;
  Seat declarer = NO_SEAT;
  Seat playSeat = NO_SEAT;  // the seat of the play section's first column
  Strain strain = -1;
  int level = -1;  // -1 no usable Contract tag yet, 0 a strain without a level
  GameFacts facts;

  PbnGame() { std::fill(play, play + 52, NO_CARD); }
};

// A value that refers to another game's ("#", "##...") says nothing about this one.
void keepFact(std::string& fact, const char* value) {
  // An empty value leaves the fact open, so a later tag of the same name can still fill it.
  if (fact.empty() && value[0] != '#') fact = value;
}

// The tags that only name things; false for any other.
bool takeFact(GameFacts& facts, const char* name, const char* value) {
  static constexpr const char* PLAYER_TAGS[4] = {"West", "North", "East", "South"};
  // The seat is the index into both the tag names and players, so the names must stand in seat
  // order.
  for (Seat seat = WEST; seat <= SOUTH; ++seat) {
    if (std::strcmp(name, PLAYER_TAGS[seat]) != 0) continue;
    keepFact(facts.players[seat], value);
    return true;
  }
  std::string* fact = std::strcmp(name, "Board") == 0        ? &facts.board
                      : std::strcmp(name, "Dealer") == 0     ? &facts.dealer
                      : std::strcmp(name, "Vulnerable") == 0 ? &facts.vulnerable
                                                             : nullptr;
  if (!fact) return false;
  keepFact(*fact, value);
  return true;
}

// Acts on one tag; false when the game's text is unusable.
bool takeTag(PbnGame& game, const char* name, const char* value) {
  if (takeFact(game.facts, name, value)) return true;
  if (std::strcmp(name, "Deal") == 0) {
    // The first value of a tag in a game wins, as in the game list and every command.
    if (game.dealSeen) return true;
    game.dealSeen = true;
    // A hand size of 0 means the text was refused, which makes the whole game unusable.
    game.handSize = parsePbnDeal(value, game.owners);
    return game.handSize != 0;
  }
  if (std::strcmp(name, "Play") == 0) {
    game.playSeen = true;
    // Only a value of one character can name the first column. Otherwise playSlot stays -1 and the
    // section's tokens are skipped.
    if (value[0] != '\0' && value[1] == '\0') {
      game.playSeat = seatFromLetter(value[0]);
      if (game.playSeat != NO_SEAT) game.playSlot = 0;
    }
  } else if (std::strcmp(name, "Declarer") == 0) {
    // The first Declarer tag decides, whether usable or not: a bad one sets contractUnusable, so a
    // later good one changes nothing.
    if (game.declarer != NO_SEAT || game.contractUnusable) return true;
    // A '^' before the seat marks an irregular declarer, who is still the declarer.
    const char* letter = value[0] == '^' ? value + 1 : value;
    if (letter[0] != '\0' && letter[1] == '\0') game.declarer = seatFromLetter(letter[0]);
    if (game.declarer == NO_SEAT) game.contractUnusable = true;
  } else if (std::strcmp(name, "Contract") == 0) {
    keepFact(game.facts.contract, value);
    if (game.level != -1 || game.contractUnusable) return true;
    // "3NTX" gives notrump and level 3, a bare "NT" gives level 0, and "Pass" gives -1 and makes
    // the contract unusable.
    game.strain = parsePbnContract(value);
    if (game.strain < 0)
      game.contractUnusable = true;
    else
      game.level = value[0] >= '1' && value[0] <= '7' ? value[0] - '0' : 0;
  }
  return true;
}

// An index here is cast to CopiedTag and indexes EarlierTagValues, so the order must match that
// enum.
constexpr const char* COPIED_TAG_NAMES[COPIED_TAG_COUNT] = {
    "Deal", "Dealer", "Vulnerable", "Board", "Declarer", "Contract",
};

int copiedTagOf(const char* name) {
  for (int tag = 0; tag < COPIED_TAG_COUNT; ++tag)
    if (std::strcmp(name, COPIED_TAG_NAMES[tag]) == 0) return tag;
  return -1;
}

// Gathers the game's tags and its play section.
class PbnGameVisitor final : public PbnTagVisitor {
 public:
  PbnGameVisitor(PbnGame& game, const EarlierTagValues& earlier) : game_(game), earlier_(earlier) {}

  // A tag ends any play section; '*' does not.
  bool visitTag(const PbnTag& tag) override {
    game_.playSlot = -1;
    const int copied = copiedTagOf(tag.name);
    if (copied < 0) return takeTag(game_, tag.name, tag.value);
    // Noted even when no earlier value is known, for this is how loadPbnGame learns that it must
    // read the earlier games.
    if (std::strcmp(tag.value, "#") == 0) copies = true;
    return takeTag(game_, tag.name,
                   resolveCopy(earlier_, static_cast<CopiedTag>(copied), tag.value));
  }

  bool copies = false;  // a copied tag's value is "#"

  void visitToken(PbnTokenKind kind, const char* text, std::int32_t) override {
    // Tokens past the 52nd slot are dropped, so an overlong section cannot write beyond play.
    if (game_.playSlot < 0 || game_.playSlot >= 52) return;
    // An unreadable word still uses up its slot, as NO_CARD, and a plus skips one, so the cards
    // after it keep their columns.
    if (kind == PbnTokenKind::Symbol)
      game_.play[game_.playSlot++] = parsePbnCard(text);
    else if (kind == PbnTokenKind::Plus)
      ++game_.playSlot;
  }

 private:
  PbnGame& game_;
  const EarlierTagValues& earlier_;
};

// The first value of each copied tag in one game.
class CopiedTagCollector final : public PbnTagVisitor {
 public:
  bool visitTag(const PbnTag& tag) override {
    const int copied = copiedTagOf(tag.name);
    if (copied >= 0 && !seen[copied]) {
      // Marked for "#" too: the game's first value counts, and a "#" leaves the value of the
      // earlier games in force.
      seen[copied] = true;
      if (std::strcmp(tag.value, "#") != 0) {
        game.given[copied] = true;
        std::strcpy(game.text[copied], tag.value);
      }
    }
    return true;
  }

  bool seen[COPIED_TAG_COUNT] = {};
  EarlierTagValues game;
};

// Clears the cards placed so far, so a refused deal leaves no partial owners behind.
int rejectDeal(CardOwners& owners) {
  owners = noOwners();
  return 0;
}

bool loadGame(PbnReader& reader, int offset, const EarlierTagValues& earlier, RecordedDeal& deal,
              int& failure, bool& copies) {
  seekPbnReader(reader, offset);
  PbnGame game;
  PbnGameVisitor visitor(game, earlier);
  const bool walked = walkPbnGame(reader, visitor, failure) != PbnGameEnd::Failed;
  // Set before the failure return: a Deal of "#" fails to parse on the first reading, and the
  // caller needs this flag to try again.
  copies = visitor.copies;
  if (!walked) return false;
  if (!game.dealSeen) {
    failure = 0;
    return false;
  }

  // deal is written only from here on, so a failed load leaves the caller's deal as it was.
  deal.owners = game.owners;
  deal.handSize = game.handSize;
  if (!game.contractUnusable && game.declarer != NO_SEAT && game.strain != -1) {
    // The winner of each trick depends on declarer and trump, so the columns can be put in playing
    // order only now that all tags are read.
    if (game.playSeen && game.playSeat != NO_SEAT)
      arrangeRecordedPlay(openingLeaderOf(game.declarer), game.play, game.playSeat, game.strain);
    deal.declarer = game.declarer;
    deal.strain = game.strain;
    // A partial deal has no contract level: its tricks do not score as a contract's.
    deal.level = game.handSize == 13 ? game.level : 0;
  } else {
    deal.declarer = NO_SEAT;
    deal.strain = 0;
    deal.level = 0;
  }
  std::copy(game.play, game.play + 52, deal.play);
  deal.facts = game.facts;
  failure = 0;
  return true;
}

}  // namespace

bool noteEarlierTagValues(PbnReader& reader, std::int32_t from, std::int32_t to,
                          EarlierTagValues& values, int& failure) {
  seekPbnReader(reader, from);
  failure = 0;
  // Walks whole games from one game's start to the next until the position reaches to; a negative
  // position means the reader failed.
  while (reader.position >= 0 && reader.position < to) {
    CopiedTagCollector collector;
    const PbnGameEnd end = walkPbnGame(reader, collector, failure);
    if (end == PbnGameEnd::Failed) return false;
    // Later games overwrite earlier ones, so each tag ends with the last value given before to. A
    // game without the tag, or with "#", changes nothing.
    for (int tag = 0; tag < COPIED_TAG_COUNT; ++tag)
      if (collector.game.given[tag]) {
        values.given[tag] = true;
        std::strcpy(values.text[tag], collector.game.text[tag]);
      }
    if (end == PbnGameEnd::EndOfFile) break;
  }
  if (reader.position >= 0) return true;
  failure = static_cast<int>(reader.error);
  return false;
}

const char* resolveCopy(const EarlierTagValues& earlier, CopiedTag tag, const char* value) {
  // Without an earlier value the "#" itself is returned, and the tag's own parser then has to deal
  // with it.
  return std::strcmp(value, "#") == 0 && earlier.given[tag] ? earlier.text[tag] : value;
}

bool loadPbnGame(PbnReader& reader, int offset, const EarlierTagValues& earlier, RecordedDeal& deal,
                 int& failure) {
  bool copies = false;
  return loadGame(reader, offset, earlier, deal, failure, copies);
}

bool loadPbnGame(PbnReader& reader, int offset, RecordedDeal& deal, int& failure) {
  // Only a game that copies a value needs the games before it.
  RecordedDeal alone{};
  bool copies = false;
  // The temporary lives until loadGame returns, which is as long as the visitor refers to it. The
  // result goes to alone, as it may yet be discarded.
  const bool loaded = loadGame(reader, offset, EarlierTagValues{}, alone, failure, copies);
  if (!copies) {
    if (loaded) deal = alone;
    return loaded;
  }
  EarlierTagValues earlier;
  // Moves the reader through the file from byte 0; loadGame then seeks back to offset for the
  // second reading.
  if (!noteEarlierTagValues(reader, 0, offset, earlier, failure)) return false;
  return loadGame(reader, offset, earlier, deal, failure, copies);
}

Seat seatFromLetter(char letter) {
  switch (letter) {
    case 'W':
    case 'w':
      return WEST;
    case 'N':
    case 'n':
      return NORTH;
    case 'E':
    case 'e':
      return EAST;
    case 'S':
    case 's':
      return SOUTH;
    default:
      return NO_SEAT;
  }
}

// Reads a seat, a colon and four hands in turn from that seat, such as "N:" followed by hands
// separated by single spaces. Returns the common hand size, or 0 with the owners cleared and the
// fault filled in.
int parsePbnDeal(const char* text, CardOwners& owners, DealFault& fault) {
  owners = noOwners();
  fault = DealFault{};
  Seat seat = seatFromLetter(text[0]);
  // seat is captured by reference, so the fault names the hand being read at the time of the
  // refusal.
  auto reject = [&](DealFaultKind kind) {
    fault.kind = kind;
    fault.seat = seat;
    return rejectDeal(owners);
  };
  if (seat == NO_SEAT || text[1] != ':') return reject(DealFaultKind::NO_FIRST_SEAT);
  const char* next = text + 2;
  Seat missingHand = NO_SEAT;
  int handSize = 0;
  for (int hand = 0; hand < 4; ++hand, seat = nextSeat(seat)) {
    // A '-' stands for a hand not given. One can be worked out from the other three, two cannot.
    if (*next == '-') {
      if (missingHand != NO_SEAT) return reject(DealFaultKind::UNKNOWN_HANDS);
      missingHand = seat;
      ++next;
      if (*next == ' ') {
        ++next;
      } else if (*next != '\0') {
        fault.character = *next;
        return reject(DealFaultKind::BAD_CHARACTER);
      }
      continue;
    }
    Suit suit = SPADES;
    int cards = 0;
    for (; *next != ' ' && *next != '\0'; ++next) {
      if (*next == '.') {
        // Suits run from spades to clubs and a dot moves to the next: "AK.Q..J" holds two spades,
        // a heart, no diamond and a club.
        if (++suit > CLUBS) return reject(DealFaultKind::TOO_MANY_SUITS);
        continue;
      }
      const Rank rank = rankFromLetter(*next);
      if (rank < 0) {
        fault.character = *next;
        return reject(DealFaultKind::BAD_CHARACTER);
      }
      const CardIndex card = cardOf(suit, rank);
      // owners doubles as the record of the cards already dealt, so this finds a repeat within a
      // hand as well as between hands.
      if (owners[card] != NO_SEAT) {
        fault.card = card;
        fault.otherSeat = owners[card];
        return reject(DealFaultKind::CARD_TWICE);
      }
      if (cards == 13) return reject(DealFaultKind::TOO_MANY_CARDS);
      owners[card] = seat;
      ++cards;
    }
    // Exactly one space separates hands: a second one starts an empty hand.
    if (*next == ' ') ++next;
    if (cards == 0) return reject(DealFaultKind::EMPTY_HAND);
    // The first hand given sets the size that the others must match.
    if (handSize == 0) handSize = cards;
    if (cards != handSize) {
      fault.cards = cards;
      fault.handSize = handSize;
      return reject(DealFaultKind::DIFFERENT_LENGTHS);
    }
  }
  // A space after the fourth hand was skipped in the loop, so it shows only in the character
  // before next.
  if (*next != '\0' || next[-1] == ' ') return reject(DealFaultKind::TEXT_AFTER_DEAL);
  if (missingHand == NO_SEAT) return handSize;
  // Three hands of 13 leave exactly 13 cards for the fourth. With smaller hands the cards without
  // an owner may be out of the deal, so the missing hand stays unknown.
  if (handSize < 13) {
    // The loop has brought seat round to the first hand again, so it is set to the hand that the
    // fault concerns.
    seat = missingHand;
    return reject(DealFaultKind::UNKNOWN_HANDS);
  }
  for (int& owner : owners)
    if (owner == NO_SEAT) owner = missingHand;
  return 13;
}

int parsePbnDeal(const char* text, CardOwners& owners) {
  DealFault fault;
  return parsePbnDeal(text, owners, fault);
}

Seat dealerOf(const GameFacts& facts) {
  return facts.dealer.size() == 1 ? seatFromLetter(facts.dealer[0]) : NO_SEAT;
}

bool vulnerabilityOf(const GameFacts& facts, Vulnerability& vulnerability) {
  return parseVulnerability(facts.vulnerable, vulnerability);
}

// Takes the suit first, as in "SA". Each test returns at a terminator before the next character is
// read.
CardIndex parsePbnCard(const char* word) {
  const Suit suit = suitFromLetter(word[0]);
  if (suit < 0) return NO_CARD;
  const Rank rank = rankFromLetter(word[1]);
  if (rank < 0 || word[2] != '\0') return NO_CARD;
  return cardOf(suit, rank);
}

Strain parsePbnContract(const char* text) {
  // Without a level only a bare strain is accepted; doubling marks may follow only a contract with
  // a level.
  if (text[0] < '1' || text[0] > '7') {
    const Strain strain = takeStrain(text);
    return *text == '\0' ? strain : -1;
  }
  ++text;
  const Strain strain = takeStrain(text);
  if (strain < 0) return -1;
  // Doubling and redoubling are accepted and not kept.
  if (isLetter(*text, 'X')) ++text;
  if (isLetter(*text, 'X')) ++text;
  return *text == '\0' ? strain : -1;
}

// Reorders the play in place from fixed columns to the order in which the cards were played, trick
// by trick, since the winner of one trick leads to the next.
void arrangeRecordedPlay(Seat openingLeader, CardIndex play[52], Seat firstColumnSeat,
                         Strain trump) {
  // The mask wraps negative differences: leader 0 with first column 2 gives -2 & 3 = 2, the third
  // column.
  int leaderColumn = (openingLeader - firstColumnSeat) & 3;
  for (CardIndex* trick = play; trick != play + 52; trick += 4) {
    const CardIndex lead = trick[leaderColumn];
    int winnerColumn = leaderColumn;
    if (lead != NO_CARD) {
      int bestScore = -1;
      for (int column = 0; column < 4; ++column) {
        const CardIndex card = trick[column];
        if (card == NO_CARD) continue;
        // A discard keeps -1 and cannot win. Adding 13 puts the lowest trump, 13, above the
        // highest card of the led suit, 12.
        int score = -1;
        if (suitOf(card) == trump)
          score = rankOf(card) + 13;
        else if (suitOf(card) == suitOf(lead))
          score = rankOf(card);
        if (score > bestScore) {
          bestScore = score;
          winnerColumn = column;
        }
      }
    }
    // A copy is needed because the slots are overwritten while they are being reordered. With
    // leaderColumn 2 the new order is columns 2, 3, 0, 1.
    const CardIndex columns[4] = {trick[0], trick[1], trick[2], trick[3]};
    for (int k = 0; k < 4; ++k) trick[k] = columns[(leaderColumn + k) & 3];
    // Without a lead the winner is unknown, and so is the next leader. This trick is still
    // reordered, as its leader is known; those after it stay in column order.
    if (lead == NO_CARD) return;
    leaderColumn = winnerColumn;
  }
}

}  // namespace tricklet
