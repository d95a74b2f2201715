#include "play/install_deal.h"

#include "play/game.h"
#include "play/play_operations.h"

namespace tricklet {

void installRecordedDeal(Game& game, const RecordedDeal& deal) {
  buildHandLayout(deal.owners, game.display.handLayout);
  for (int& left : game.display.cardsLeft) left = deal.handSize;
  startWithoutContract(game, deal.owners, deal.declarer, deal.strain, deal.level, deal.play);
  game.facts = deal.facts;
}

}  // namespace tricklet
