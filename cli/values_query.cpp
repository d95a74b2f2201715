/*
 * Parses the texts of a query, replays its cards on the game and words the outcome. The deal,
 * strain, leader and cards are checked in that order, and the first bad one returns its message
 * before game is passed on.
 */
#include "cli/values_query.h"

#include "cli/deal_analysis.h"
#include "cli/game_source.h"
#include "cli/notation.h"
#include "cli/terminal_text.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

// Indexed by Suit, so the order must stay that of SPADES 0 to CLUBS 3.
const char* const SUIT_NAMES[4] = {"spade", "heart", "diamond", "club"};

}  // namespace

std::string replayQuery(Game& game, const ValuesQuery& query) {
  CardOwners owners;
  if (parsePbnDeal(query.deal.c_str(), owners) == 0) return invalidDealMessage(query.deal);
  const Strain strain = parseStrain(query.strain);
  if (strain < 0) return unknownStrainMessage(query.strain);
  const Seat leader = parseSeat(query.leader);
  if (leader < 0) return unknownSeatMessage("leader", query.leader);

  const std::vector<std::string>& words = query.played;
  std::vector<CardIndex> cards;
  for (const std::string& word : words) {
    cards.push_back(parseCard(word));
    if (cards.back() < 0) return "'" + echoed(word) + "' is not a card (write cards as SA, HT, C2)";
  }
  const ReplayOutcome outcome = replayPosition(game, owners, strain, leader, cards);
  // cardNumber counts from 0 and the message from 1. The text is built before the fault is known,
  // so an empty query must not index words.
  const std::string card = "played card " + std::to_string(outcome.cardNumber + 1) + " (" +
                           (cards.empty() ? "" : words[outcome.cardNumber]) + ")";
  switch (outcome.fault) {
    case PlayFault::NONE:
      return {};
    case PlayFault::PLAY_COMPLETE:
      return card + ": the play is already complete";
    case PlayFault::NOT_HELD:
      return card + ": not held by " + seatLetter(outcome.toMove);
    case PlayFault::NOT_FOLLOWING_SUIT: {
      const PlayState& play = game.play;
      // The first card of the current trick sets the suit to follow.
      const Suit led = suitOf(play.tricks[play.trickNumber].cards[0]);
      return card + ": does not follow suit; " + seatLetter(outcome.toMove) + " still holds a " +
             SUIT_NAMES[led];
    }
  }
  return {};
}

}  // namespace tricklet::cli
