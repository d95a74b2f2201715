// The operations that start a game, choose a contract, play and take back cards and
// navigate the play. Each stops a running analysis before its first change and starts the
// analysis the new position needs, unless its results are already complete or the game's
// playAnalysis leaves analysing to the caller.
#pragma once

#include "deal/cards.h"

namespace tricklet {

struct Game;

void startWithContract(Game& game, Seat leader, Strain strain, const CardOwners& owners);
void startWithoutContract(Game& game, const CardOwners& owners, Seat recordedDeclarer,
                          Strain recordedStrain, int recordedLevel,
                          const CardIndex recordedPlay[52]);
void chooseContract(Game& game, Strain strain, Seat declarer);
bool playCard(Game& game, CardIndex card);
void takeBack(Game& game);
void goForward(Game& game);
bool canGoBack(const Game& game);
bool canGoForward(const Game& game);
bool goToStart(Game& game);
// Whether goToStart and replayNext would act.
bool canGoToStart(const Game& game);
bool canReplay(const Game& game);

// The contract-table row that holds the recorded contract: the recorded declarer's in a full
// deal; in an end position, where the chosen seat leads, the row of the seat that leads the
// recorded play (the declarer's left-hand opponent, as the play section is arranged). -1
// without a recorded contract.
Seat recordedContractRow(const Game& game);

// The card Replay plays next: recordedPlay[playIndex] while the play so far agrees with the
// recorded game, else -1 (also in the contract table, after the last card and where the
// file recorded no valid card).
CardIndex nextRecordedCard(const Game& game);
// One step of the recorded game: in the contract table the recorded contract, in play the
// next recorded card. False when nothing happened.
bool replayNext(Game& game);

}  // namespace tricklet
