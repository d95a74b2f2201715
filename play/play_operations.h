// The operations that start a game, choose a contract, play and take back cards and
// navigate the play. Each stops a running analysis before its first change and starts the
// analysis the new position needs, unless its results are already complete.
#pragma once

#include "deal/cards.h"

namespace tricklet {

struct Game;

void startWithContract(Game& game, Seat leader, Strain strain, const CardOwners& owners);
void startWithoutContract(Game& game, const CardOwners& owners, Seat recordedDeclarer,
                          Strain recordedStrain, int recordedLevel, const CardIndex recordedPlay[52]);
void chooseContract(Game& game, Strain strain, Seat declarer);
bool playCard(Game& game, CardIndex card);
void takeBack(Game& game);
void goForward(Game& game);
bool canGoBack(const Game& game);
bool canGoForward(const Game& game);
bool goToStart(Game& game);

}  // namespace tricklet
