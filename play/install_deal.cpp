/*
 * Builds a choice from bare cards, or installs one: the hand layout first, then play or the
 * contract table.
 */
#include "play/install_deal.h"

#include "play/game.h"
#include "play/play_operations.h"

namespace tricklet {

ChosenDeal dealWithoutContract(const CardOwners& owners, int handSize) {
  ChosenDeal chosen{};
  chosen.deal.owners = owners;
  chosen.deal.handSize = handSize;
  chosen.deal.declarer = NO_SEAT;
  // Zero is a real card index, so zero-initialising alone would record a play.
  for (CardIndex& card : chosen.deal.play) card = NO_CARD;
  chosen.openingLeader = NO_SEAT;
  return chosen;
}

void installChosenDeal(Game& game, const ChosenDeal& chosen) {
  const RecordedDeal& deal = chosen.deal;
  buildHandLayout(deal.owners, game.display.handLayout);
  if (chosen.openingLeader != NO_SEAT)
    startWithContract(game, chosen.openingLeader, chosen.trumps, deal.owners);
  else
    startWithoutContract(game, deal.owners, deal.declarer, deal.strain, deal.level, deal.play);
  // Set last, because both start functions clear facts.
  game.facts = deal.facts;
}

}  // namespace tricklet
