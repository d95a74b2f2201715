/*
 * Words the faults of a game's record. The deal functions turn a DealFault that was already found
 * into a sentence, while recordFault looks for faults itself: in the Contract tag, then Declarer,
 * then Play and the words after it, stopping at the first. An empty string means that nothing was
 * found. Text taken from the file is passed through echoed before it is quoted in a message.
 */
#include "cli/record_faults.h"

#include <cstring>

#include "cli/notation.h"
#include "cli/terminal_text.h"
#include "pbn/game_tags.h"
#include "pbn/pbn_tokenizer.h"

namespace tricklet::cli {

namespace {

std::string handOf(Seat seat) { return std::string(1, seatLetter(seat)) + "'s hand"; }

std::string quoted(const std::string& value) { return "'" + echoed(value) + "'"; }

// Matches exactly the four letters in either case, so "Passed" or "Pass " does not count.
bool isPass(const std::string& value) {
  return value.size() == 4 && (value[0] == 'P' || value[0] == 'p') &&
         (value[1] == 'A' || value[1] == 'a') && (value[2] == 'S' || value[2] == 's') &&
         (value[3] == 'S' || value[3] == 's');
}

// A seat letter, optionally after '^' where irregular is allowed; empty means unknown.
bool isSeatValue(const std::string& value, bool irregular) {
  // For "^N" the letter is at index 1 and the size must be 2. A lone "^" fails the size test
  // before value[1] is tested as a seat.
  const std::size_t at = irregular && !value.empty() && value[0] == '^' ? 1 : 0;
  return value.empty() || (value.size() == at + 1 && seatFromLetter(value[at]) != NO_SEAT);
}

// The first word of the play section after the Play tag that is not a card or '-'.
std::string playSectionFault(PbnReader& reader, const TagLocation& play) {
  // This moves the reader, so a caller that goes on using it cannot rely on its earlier position.
  seekPbnReader(reader, play.end);
  char text[PBN_TEXT_SIZE];
  for (;;) {
    // The section ends at a blank line, the next tag's bracket or the end of input; tokens that
    // are not symbols are passed over without complaint.
    switch (nextToken(reader, text)) {
      case PbnTokenKind::Symbol:
        if (std::strcmp(text, "-") != 0 && parsePbnCard(text) == NO_CARD)
          return "Play: " + quoted(text) + " is not a card";
        break;
      case PbnTokenKind::EndOfInput:
      case PbnTokenKind::BlankLine:
      case PbnTokenKind::OpenBracket:
        return {};
      default:
        break;
    }
  }
}

}  // namespace

std::string dealFaultText(const DealFault& fault) {
  switch (fault.kind) {
    case DealFaultKind::NONE:
      return {};
    case DealFaultKind::NO_FIRST_SEAT:
      return "it does not begin with a seat letter and ':'";
    case DealFaultKind::BAD_CHARACTER:
      return quoted(std::string(1, fault.character)) + " in " + handOf(fault.seat) +
             " is not a card";
    case DealFaultKind::TOO_MANY_SUITS:
      return handOf(fault.seat) + " has more than four suits";
    case DealFaultKind::CARD_TWICE:
      // The seat that held the card first is named before the one where it turned up again.
      return cardName(fault.card) + " is given twice (to " + seatLetter(fault.otherSeat) +
             " and to " + seatLetter(fault.seat) + ")";
    case DealFaultKind::TOO_MANY_CARDS:
      return handOf(fault.seat) + " has more than 13 cards";
    case DealFaultKind::EMPTY_HAND:
      return handOf(fault.seat) + " is empty";
    case DealFaultKind::DIFFERENT_LENGTHS:
      return "hands of different lengths (" + handOf(fault.seat) + " has " +
             std::to_string(fault.cards) + ", the first hand " + std::to_string(fault.handSize) +
             ")";
    case DealFaultKind::UNKNOWN_HANDS:
      return "cannot analyse a deal with unknown hands";
    case DealFaultKind::TEXT_AFTER_DEAL:
      return "text after the fourth hand";
    case DealFaultKind::NOT_FULL_DEAL:
      // Here the hands are equal but short; handSize 1 needs the singular, "1 card".
      return "each hand holds " + std::to_string(fault.handSize) +
             (fault.handSize == 1 ? " card" : " cards") + ", not 13";
  }
  return {};
}

std::string dealRejection(const char* value, const DealFault& fault) {
  // The value is tested before the fault, since a "#" left standing for a deal has a cause of its
  // own that the broken rule would not explain.
  if (std::strcmp(value, "#") == 0)
    return "Deal is invalid: '#' copies the deal of an earlier game, and there is none";
  return dealFaultMessage(fault);
}

std::string dealFaultMessage(const DealFault& fault) {
  // Unknown hands do not make the deal invalid, so the text stands without the prefix.
  if (fault.kind == DealFaultKind::UNKNOWN_HANDS) return dealFaultText(fault);
  return "Deal is invalid: " + dealFaultText(fault);
}

std::string recordFault(PbnReader& reader, const GameLocation& game,
                        const EarlierTagValues& earlier) {
  if (const TagLocation* contract = findTag(game, "Contract")) {
    // A "#" is replaced by the earlier game's value first, so the check and the message both deal
    // with the contract that actually applies.
    const std::string value = resolveCopy(earlier, COPIED_CONTRACT, contract->value.c_str());
    // An empty value and a pass are acceptable without being contracts, so they are let through
    // before the parser's verdict counts.
    if (!value.empty() && !isPass(value) && parsePbnContract(value.c_str()) < 0)
      return "Contract " + quoted(value) + " is not a contract";
  }
  if (const TagLocation* declarer = findTag(game, "Declarer")) {
    const std::string value = resolveCopy(earlier, COPIED_DECLARER, declarer->value.c_str());
    // The declarer may carry a leading '^'; the Play tag below may not.
    if (!isSeatValue(value, true)) return "Declarer " + quoted(value) + " is not a seat";
  }
  const TagLocation* play = findTag(game, "Play");
  // Without a Play tag, or with an empty one, the play section is not read at all.
  if (play == nullptr || play->value.empty()) return {};
  if (!isSeatValue(play->value, false)) return "Play " + quoted(play->value) + " is not a seat";
  return playSectionFault(reader, *play);
}

}  // namespace tricklet::cli
