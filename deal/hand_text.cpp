#include "deal/hand_text.h"

#include "resources/resource_ids.h"

namespace tricklet {
namespace {

// The rank of a hand-text character, or -1 for anything else (including "1" and "0", so
// that a ten cannot be written as 10).
Rank rankFromChar(char16_t ch) {
  if (ch >= u'2' && ch <= u'9') return ch - u'2';
  switch (ch) {
    case u'T':
    case u't':
      return 8;
    case u'J':
    case u'j':
      return 9;
    case u'Q':
    case u'q':
      return 10;
    case u'K':
    case u'k':
      return 11;
    case u'A':
    case u'a':
      return 12;
    default:
      return -1;
  }
}

}  // namespace

HandsParse parseHands(const std::array<std::u16string, 4>& texts) {
  HandsParse result{0, noOwners(), 0, NO_SEAT};
  auto fail = [](int messageId, Seat seat) { return HandsParse{messageId, noOwners(), 0, seat}; };
  Seat blankSeat = NO_SEAT;
  for (Seat seat = 0; seat < 4; ++seat) {
    int count = 0;
    int suitBase = 0;
    for (char16_t ch : texts[seat]) {
      if (ch == u'.') {
        suitBase += 13;
        if (suitBase == 52) return fail(IDS_TOO_MANY_SUITS, seat);
        continue;
      }
      const Rank rank = rankFromChar(ch);
      if (rank < 0) return fail(IDS_INVALID_CHARACTER, seat);
      const CardIndex card = suitBase + rank;
      // A duplicate is reported before a full hand, even for a fourteenth card.
      if (result.owners[card] != NO_SEAT) return fail(IDS_CARD_USED_TWICE, seat);
      if (count == 13) return fail(IDS_TOO_MANY_CARDS, seat);
      result.owners[card] = seat;
      ++count;
    }
    if (count == 0) {
      if (blankSeat != NO_SEAT) return fail(IDS_MORE_THAN_ONE_EMPTY, seat);
      blankSeat = seat;
    } else {
      if (result.handSize != 0 && result.handSize != count)
        return fail(IDS_DIFFERENT_CARD_COUNTS, seat);
      result.handSize = count;
    }
  }
  if (blankSeat != NO_SEAT) {
    // Found after the last text, but the blank hand is the one to fill in.
    if (result.handSize < 13) return fail(IDS_BLANK_IN_PARTIAL_DEAL, blankSeat);
    for (int& owner : result.owners)
      if (owner == NO_SEAT) owner = blankSeat;
  }
  return result;
}

std::array<std::u16string, 4> formatHands(const HandLayout& layout) {
  static constexpr char16_t RANK_LETTERS[] = u"23456789tjqka";
  CardOwners owners = noOwners();
  for (int slot = 0; slot < 52; ++slot)
    if (layout[slot] != NO_CARD) owners[layout[slot]] = slot / 13;

  std::array<std::u16string, 4> texts;
  for (Suit suit = SPADES; suit <= CLUBS; ++suit) {
    for (Rank rank = ACE; rank >= 0; --rank) {
      const Seat owner = owners[cardOf(suit, rank)];
      if (owner != NO_SEAT) texts[owner] += RANK_LETTERS[rank];
    }
    if (suit != CLUBS)
      for (std::u16string& text : texts) text += u'.';
  }
  return texts;
}

}  // namespace tricklet
