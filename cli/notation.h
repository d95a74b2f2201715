// The command line's names for seats, strains, cards and deals: seats W N E S, strains
// S H D C NT, cards as in PBN play sections (SA, HT, C2), deals as PBN Deal values. Every
// command prints and reads these through here, so the tool speaks one notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "deal/cards.h"
#include "deal/notation.h"

namespace tricklet::cli {

std::string cardName(CardIndex card);

// -1 unless the text is exactly one seat letter, a strain name or a card name (either case).
Seat parseSeat(std::string_view text);
Strain parseStrain(std::string_view text);
CardIndex parseCard(std::string_view text);

// "unknown strain 'X' (use S, H, D, C or NT)"; "unknown leader seat 'Q' (use W, N, E or S)"
// for role "leader".
std::string unknownStrainMessage(std::string_view text);
std::string unknownSeatMessage(std::string_view role, std::string_view text);

// The deal as a PBN Deal value starting with first: "N:AKQ2.JT9.876.543 ...".
std::string formatPbnDeal(const CardOwners& owners, Seat first);

// The blank-separated words of a text (a list of played cards).
std::vector<std::string> splitWords(std::string_view text);

// The text without leading and trailing blanks, tabs and line ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace tricklet::cli
