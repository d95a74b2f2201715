/*
 * Converts seats, strains, cards and deals between the program's numbers and their written names,
 * and splits or trims the text they come in. The parse functions signal bad text by a return
 * value, and the message functions word the complaint, passing the user's text through echoed
 * before quoting it.
 */
#include "cli/notation.h"

#include <cctype>
#include <string>

#include "cli/terminal_text.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

constexpr char SUIT_LETTERS[] = "SHDC";
// Indexed by rank number, so 0 is the deuce and 12 the ace; the order must match the numbering of
// Rank.
constexpr char RANK_LETTERS[] = "23456789TJQKA";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string cardName(CardIndex card) {
  return {SUIT_LETTERS[suitOf(card)], RANK_LETTERS[rankOf(card)]};
}

Seat parseSeat(std::string_view text) {
  return text.size() == 1 ? seatFromLetter(text[0]) : NO_SEAT;
}

Strain parseStrain(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (Strain strain = 0; strain < 5; ++strain)
    if (upper == strainName(strain)) return strain;
  return -1;
}

// The copy supplies the terminating zero that a string_view need not have.
CardIndex parseCard(std::string_view text) { return parsePbnCard(std::string(text).c_str()); }

std::string unknownStrainMessage(std::string_view text) {
  return "unknown strain '" + echoed(text) + "' (use S, H, D, C or NT)";
}

std::string unknownSeatMessage(std::string_view role, std::string_view text) {
  return "unknown " + std::string(role) + " seat '" + echoed(text) + "' (use W, N, E or S)";
}

std::string formatPbnDeal(const CardOwners& owners, Seat first) {
  std::string text{seatLetter(first), ':'};
  for (int hand = 0; hand < 4; ++hand) {
    // The mask wraps round the table: with first 3 the hands come as seats 3, 0, 1, 2.
    const Seat seat = (first + hand) & 3;
    if (hand > 0) text += ' ';
    for (Suit suit = 0; suit < 4; ++suit) {
      if (suit > 0) text += '.';
      // Ranks run downwards so the ace comes first; a void writes nothing between its dots.
      for (Rank rank = ACE; rank >= 0; --rank)
        if (owners[cardOf(suit, rank)] == seat) text += RANK_LETTERS[rank];
    }
  }
  return text;
}

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && isBlank(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !isBlank(text[at])) ++at;
    // Blanks at the end of the text leave start equal to at, which must not add an empty word.
    if (at > start) words.emplace_back(text.substr(start, at - start));
  }
  return words;
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace tricklet::cli
