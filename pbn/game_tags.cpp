#include "pbn/game_tags.h"

#include <algorithm>
#include <cstring>

#include "pbn/pbn_tokenizer.h"

namespace tricklet {

namespace {

// '2'..'9', T, J, Q, K, A in either case; -1 for anything else.
Rank rankFromLetter(char letter) {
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
  CardIndex play[52];
  int playSlot = -1;  // next slot of play to fill; -1 outside a play section
  bool playSeen = false;
  bool dealSeen = false;
  bool contractUnusable = false;
  Seat declarer = NO_SEAT;
  Seat playSeat = NO_SEAT;  // the seat of the play section's first column
  Strain strain = -1;
  int level = -1;  // -1 no usable Contract tag yet, 0 a strain without a level

  PbnGame() { std::fill(play, play + 52, NO_CARD); }
};

// Acts on one tag; false when the game's text is unusable.
bool takeTag(PbnGame& game, const char* name, const char* value) {
  if (std::strcmp(name, "Deal") == 0) {
    // The first value of a tag in a game wins, as in the game list and every command.
    if (game.dealSeen) return true;
    game.dealSeen = true;
    game.handSize = parsePbnDeal(value, game.owners);
    return game.handSize != 0;
  }
  if (std::strcmp(name, "Play") == 0) {
    game.playSeen = true;
    if (value[0] != '\0' && value[1] == '\0') {
      game.playSeat = seatFromLetter(value[0]);
      if (game.playSeat != NO_SEAT) game.playSlot = 0;
    }
  } else if (std::strcmp(name, "Declarer") == 0) {
    if (game.declarer != NO_SEAT || game.contractUnusable) return true;
    // A '^' before the seat marks an irregular declarer, who is still the declarer.
    const char* letter = value[0] == '^' ? value + 1 : value;
    if (letter[0] != '\0' && letter[1] == '\0') game.declarer = seatFromLetter(letter[0]);
    if (game.declarer == NO_SEAT) game.contractUnusable = true;
  } else if (std::strcmp(name, "Contract") == 0) {
    if (game.level != -1 || game.contractUnusable) return true;
    game.strain = parsePbnContract(value);
    if (game.strain < 0)
      game.contractUnusable = true;
    else
      game.level = value[0] >= '1' && value[0] <= '7' ? value[0] - '0' : 0;
  }
  return true;
}

int rejectDeal(CardOwners& owners) {
  owners = noOwners();
  return 0;
}

}  // namespace

bool loadPbnGame(PbnReader& reader, int offset, RecordedDeal& deal, int& failure) {
  seekPbnReader(reader, offset);
  PbnGame game;
  char name[PBN_TEXT_SIZE];
  char value[PBN_TEXT_SIZE];
  // Unusable text gives 0; a read that failed on the way, even inside a tag, gives its code.
  auto rejectGame = [&] {
    failure = static_cast<int>(reader.error);
    return false;
  };
  for (bool gameEnded = false; !gameEnded;) {
    switch (nextToken(reader, value)) {
      case PbnTokenKind::EndOfInput:
        if (reader.error != 0) return rejectGame();
        gameEnded = true;
        break;
      case PbnTokenKind::BlankLine:
        gameEnded = true;
        break;
      case PbnTokenKind::Symbol:
        if (game.playSlot >= 0 && game.playSlot < 52)
          game.play[game.playSlot++] = parsePbnCard(value);
        break;
      case PbnTokenKind::Plus:
        if (game.playSlot >= 0 && game.playSlot < 52) ++game.playSlot;
        break;
      case PbnTokenKind::OpenBracket:
        // A tag ends any play section; '*' does not.
        game.playSlot = -1;
        if (nextToken(reader, name) != PbnTokenKind::Symbol ||
            nextToken(reader, value) != PbnTokenKind::String || !takeTag(game, name, value) ||
            nextToken(reader, value) != PbnTokenKind::CloseBracket)
          return rejectGame();
        break;
      default:
        break;
    }
  }
  if (!game.dealSeen) return rejectGame();

  deal.owners = game.owners;
  deal.handSize = game.handSize;
  if (!game.contractUnusable && game.declarer != NO_SEAT && game.strain != -1) {
    if (game.playSeen && game.playSeat != NO_SEAT)
      arrangeRecordedPlay(nextSeat(game.declarer), game.play, game.playSeat, game.strain);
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
  failure = 0;
  return true;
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

int parsePbnDeal(const char* text, CardOwners& owners, DealFault& fault) {
  owners = noOwners();
  fault = DealFault{};
  Seat seat = seatFromLetter(text[0]);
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
        if (++suit > CLUBS) return reject(DealFaultKind::TOO_MANY_SUITS);
        continue;
      }
      const Rank rank = rankFromLetter(*next);
      if (rank < 0) {
        fault.character = *next;
        return reject(DealFaultKind::BAD_CHARACTER);
      }
      const CardIndex card = cardOf(suit, rank);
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
    if (handSize == 0) handSize = cards;
    if (cards != handSize) {
      fault.cards = cards;
      fault.handSize = handSize;
      return reject(DealFaultKind::DIFFERENT_LENGTHS);
    }
  }
  if (*next != '\0' || next[-1] == ' ') return reject(DealFaultKind::TEXT_AFTER_DEAL);
  if (missingHand == NO_SEAT) return handSize;
  if (handSize < 13) {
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

CardIndex parsePbnCard(const char* word) {
  const Suit suit = suitFromLetter(word[0]);
  if (suit < 0) return NO_CARD;
  const Rank rank = rankFromLetter(word[1]);
  if (rank < 0 || word[2] != '\0') return NO_CARD;
  return cardOf(suit, rank);
}

Strain parsePbnContract(const char* text) {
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

void arrangeRecordedPlay(Seat openingLeader, CardIndex play[52], Seat firstColumnSeat,
                         Strain trump) {
  int leaderColumn = (openingLeader - firstColumnSeat) & 3;
  for (CardIndex* trick = play; trick != play + 52; trick += 4) {
    const CardIndex lead = trick[leaderColumn];
    int winnerColumn = leaderColumn;
    if (lead != NO_CARD) {
      int bestScore = -1;
      for (int column = 0; column < 4; ++column) {
        const CardIndex card = trick[column];
        if (card == NO_CARD) continue;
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
    const CardIndex columns[4] = {trick[0], trick[1], trick[2], trick[3]};
    for (int k = 0; k < 4; ++k) trick[k] = columns[(leaderColumn + k) & 3];
    if (lead == NO_CARD) return;
    leaderColumn = winnerColumn;
  }
}

}  // namespace tricklet
