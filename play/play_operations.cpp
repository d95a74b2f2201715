/*
 * Moves one game between the contract table (playIndex -1) and the play (0 to 52 cards played). An
 * operation that changes the position stops the worker, updates board, play and replay cursor, and
 * then requests an analysis, often only if the ready flag for that position is unset. Cards taken
 * back stay stored in tricks, so going forward can retrace them with their values; a different
 * card cuts the history there. The replay cursor separately tracks how far the play agrees with
 * the recorded game.
 */
#include "play/play_operations.h"

#include "play/board_position.h"
#include "play/game.h"

namespace tricklet {

namespace {

// The history end is the position just after the last card stored in tricks.
bool beforeHistoryEnd(const PlayState& play) {
  // With historyTricks 3 and historyPosition 2, trick 3 position 1 lies before the end and
  // position 2 is the end itself.
  return play.trickNumber < play.historyTricks ||
         (play.trickNumber == play.historyTricks && play.positionInTrick < play.historyPosition);
}

// Row n belongs to the position after n cards, so a full deal needs rows 0 to 52.
void clearValuesReadyFrom(Engine& engine, int firstRow) {
  for (int row = firstRow; row <= 52; ++row) engine.valuesReady[row] = 0;
}

// The analysis of the position reached, unless the game leaves analysing to its caller.
bool analysesItself(const Game& game) { return game.playAnalysis == PlayAnalysis::AUTOMATIC; }

void analyseCardValues(Game& game) {
  if (analysesItself(game)) startCardValuesJob(game);
}

// Needs playIndex of at least 0, as it indexes the row; the contract table has its own flag.
void analyseCardValuesIfMissing(Game& game) {
  if (game.engine.valuesReady[game.play.playIndex] == 0) analyseCardValues(game);
}

void analyseContractTable(Game& game) {
  if (analysesItself(game)) startContractTableJob(game);
}

void analyseContractTableIfMissing(Game& game) {
  if (game.engine.contractTableReady == 0) analyseContractTable(game);
}

// Leaves the history alone, because goToStart must keep it for going forward again.
void clearPlayPosition(PlayState& play) {
  play.trickNumber = 0;
  play.positionInTrick = 0;
  play.eastWestTricks = 0;
}

void clearHistory(PlayState& play) {
  play.historyTricks = 0;
  play.historyPosition = 0;
}

// A card other than the lead of the current trick, played by toMove: who wins so far.
void followInTrick(PlayState& play, InternalSuit suit, SuitMask bit) {
  const bool followsSuit = suit == play.ledSuit;
  // A trump on a trump lead counts as following suit, so trumpsInTrick stays 0 and rank alone
  // decides.
  const bool ruffs = play.isTrumpContract == 1 && suit == 0 && play.ledSuit != 0;
  // Bits compare only within one suit. If a follower is winning, the first ruff takes over even
  // with a lower bit; the next ruff needs a higher bit than that, and no follower can win any
  // more.
  const bool takesOver = (followsSuit && play.trumpsInTrick == 0 && bit > play.winningRankBit) ||
                         (ruffs && (play.trumpsInTrick == 0 || bit > play.winningRankBit));
  if (takesOver) {
    play.winningSeat = play.toMove;
    play.winningRankBit = bit;
  }
  // Counted after the test above, which needs the number of trumps before this card.
  if (followsSuit)
    ++play.followersInTrick;
  else if (ruffs)
    ++play.trumpsInTrick;
}

// The lead wins until beaten. The stored leader is what later lets takeBack work out who played
// each card.
void leadTrick(PlayState& play, InternalSuit suit, SuitMask bit) {
  play.ledSuit = suit;
  play.winningSeat = play.toMove;
  play.winningRankBit = bit;
  play.trumpsInTrick = 0;
  play.followersInTrick = 0;
  play.tricks[play.trickNumber].leader = play.toMove;
}

bool mayPlay(const Game& game, CardIndex card) {
  const BoardPosition& board = game.board;
  const PlayState& play = game.play;
  // Checked before any hand is read, because toMove can be NO_SEAT while the contract table is
  // shown.
  if (board.cardsPerHand == 0 || play.playIndex < 0 || play.trickNumber >= board.cardsPerHand)
    return false;
  if (card < 0 || card >= 52) return false;
  const InternalSuit suit = board.suitMap[suitOf(card)];
  const SuitMask bit = rankBit(card);
  if ((board.remaining[suit] & bit) == 0 || (board.hands[play.toMove][suit] & bit) == 0)
    return false;
  // At the start of a trick ledSuit is left over from an earlier one; mustFollowSuit is then
  // false, so any suit passes.
  return suit == play.ledSuit || !mustFollowSuit(board, play);
}

}  // namespace

void startWithContract(Game& game, Seat leader, Strain strain, const CardOwners& owners) {
  game.worker.stopAnalysis();
  PlayState& play = game.play;
  play.strain = strain;
  play.isTrumpContract = strain < NOTRUMP ? 1 : 0;
  applyDeal(game.board, game.engine.table, owners);
  clearPlayPosition(play);
  clearHistory(play);
  // Must follow applyDeal, which leaves the suits unrotated as the rotation requires.
  rotateForStrain(game.board, strain);
  play.contractFromTable = 0;
  play.toMove = leader;
  play.tricks[0].leader = leader;
  play.playIndex = 0;
  clearValuesReadyFrom(game.engine, 0);
  game.engine.contractTableReady = 0;
  RecordedGame& recorded = game.recorded;
  for (CardIndex& card : recorded.recordedPlay) card = NO_CARD;
  recorded.recordedDeclarer = NO_SEAT;
  recorded.recordedStrain = strain;
  recorded.recordedLevel = 0;
  // The cursor matches playIndex, but with recordedPlay all NO_CARD no card can be replayed or
  // advance it.
  recorded.replayCursor = 0;
  game.facts = GameFacts{};
  analyseCardValues(game);
}

void startWithoutContract(Game& game, const CardOwners& owners, Seat recordedDeclarer,
                          Strain recordedStrain, int recordedLevel,
                          const CardIndex recordedPlay[52]) {
  game.worker.stopAnalysis();
  PlayState& play = game.play;
  applyDeal(game.board, game.engine.table, owners);
  clearPlayPosition(play);
  clearHistory(play);
  // Without a declarer, Forward is unavailable in the table and chooseContract cannot mistake a
  // contract for the one chosen last.
  play.declarer = NO_SEAT;
  play.contractFromTable = 1;
  play.toMove = NO_SEAT;
  play.playIndex = -1;
  clearValuesReadyFrom(game.engine, 0);
  RecordedGame& recorded = game.recorded;
  for (int index = 0; index < 52; ++index) recorded.recordedPlay[index] = recordedPlay[index];
  recorded.recordedDeclarer = recordedDeclarer;
  recorded.recordedStrain = recordedStrain;
  recorded.recordedLevel = recordedLevel;
  // Equal to playIndex, so Replay can offer the recorded contract as its first step.
  recorded.replayCursor = -1;
  game.facts = GameFacts{};
  game.engine.contractTableReady = 0;
  if (game.board.cardsPerHand == 13) {
    analyseContractTable(game);
    return;
  }
  // An end position gets no table: every strain is offered for every seat without levels.
  for (auto& strainRow : game.engine.contractTable)
    for (std::atomic<int>& tricks : strainRow) tricks = 0;
  // Marks the zeroed table as complete, so returning to it starts no job.
  game.engine.contractTableReady = 1;
}

void chooseContract(Game& game, Strain strain, Seat declarer) {
  PlayState& play = game.play;
  if (game.board.cardsPerHand == 0 || play.playIndex != -1) return;
  if (declarer < 0 || declarer > 3 || strain < 0 || strain > NOTRUMP) return;
  game.worker.stopAnalysis();
  RecordedGame& recorded = game.recorded;
  // A match sets the cursor level with playIndex 0, so the recorded cards can follow; -1 equals no
  // playIndex during play. Without a recorded contract the row is NO_SEAT, which the range check
  // above keeps declarer from equalling.
  recorded.replayCursor =
      declarer == recordedContractRow(game) && strain == recorded.recordedStrain ? 0 : -1;
  // The suits are unrotated here, because both ways back to playIndex -1 restore their order.
  rotateForStrain(game.board, strain);
  play.playIndex = 0;
  play.trickNumber = 0;
  play.positionInTrick = 0;
  play.isTrumpContract = strain < NOTRUMP ? 1 : 0;
  const Seat leader = contractTableLeader(game.board, declarer);
  play.toMove = leader;
  if (declarer == play.declarer && strain == play.strain) {
    // The contract chosen last: its history and values stay, so Forward costs no search.
    analyseCardValuesIfMissing(game);
    return;
  }
  play.tricks[0].leader = leader;
  play.strain = strain;
  play.declarer = declarer;
  clearValuesReadyFrom(game.engine, 0);
  clearHistory(play);
  analyseCardValues(game);
}

bool playCard(Game& game, CardIndex card) {
  if (!mayPlay(game, card)) return false;
  game.worker.stopAnalysis();
  PlayState& play = game.play;
  RecordedGame& recorded = game.recorded;
  // On a departure the cursor stays behind: at cursor 5, a different sixth card makes playIndex 6.
  // Taking that card back makes both 5, and Replay can resume.
  if (play.playIndex == recorded.replayCursor && card == recorded.recordedPlay[play.playIndex])
    ++recorded.replayCursor;

  const InternalSuit suit = game.board.suitMap[suitOf(card)];
  const SuitMask bit = rankBit(card);
  if (play.positionInTrick == 0)
    leadTrick(play, suit, bit);
  else
    followInTrick(play, suit, bit);
  game.board.remaining[suit] &= ~bit;

  CardIndex& stored = play.tricks[play.trickNumber].cards[play.positionInTrick];
  // Must be decided before stored is overwritten and before the position moves on. A matching card
  // beyond the history end is only a leftover and does not count.
  const bool followsHistory = beforeHistoryEnd(play) && stored == card;
  stored = card;

  if (play.positionInTrick == 3) {
    play.positionInTrick = 0;
    ++play.trickNumber;
    if (sideOf(play.winningSeat) == WEST_EAST) ++play.eastWestTricks;
    // The winner leads the next trick; its leader is recorded when that card is played.
    play.toMove = play.winningSeat;
  } else {
    ++play.positionInTrick;
    play.toMove = nextSeat(play.toMove);
  }
  ++play.playIndex;

  if (followsHistory) {
    analyseCardValuesIfMissing(game);
  } else {
    // The new card becomes the history end. If it replaces the eleventh card, playIndex is now 11:
    // rows 11 to 52 belong to the abandoned line and are cleared, while rows 0 to 10 still hold.
    play.historyTricks = play.trickNumber;
    play.historyPosition = play.positionInTrick;
    clearValuesReadyFrom(game.engine, play.playIndex);
    analyseCardValues(game);
  }
  return true;
}

void takeBack(Game& game) {
  if (!canGoBack(game)) return;
  game.worker.stopAnalysis();
  PlayState& play = game.play;
  BoardPosition& board = game.board;
  RecordedGame& recorded = game.recorded;
  // A cursor level with playIndex moves back with it, even to -1; one left behind by a departure
  // stays where the play departed.
  if (recorded.replayCursor == play.playIndex) --recorded.replayCursor;

  // No card to return, only the contract to leave. Declarer, strain and history stay, so Forward
  // can choose it again.
  if (play.playIndex == 0) {
    play.playIndex = -1;
    restoreSuitOrder(board);
    analyseContractTableIfMissing(game);
    return;
  }

  if (play.positionInTrick > 0) {
    --play.positionInTrick;
  } else {
    // Between tricks the card to return is the fourth of the previous trick.
    --play.trickNumber;
    play.positionInTrick = 3;
    // Needed only when crossing into an earlier trick, since ledSuit may still be that of a later
    // lead.
    play.ledSuit = board.suitMap[suitOf(play.tricks[play.trickNumber].cards[0])];
    // toMove won the trick going back and was about to lead the next one.
    if (sideOf(play.toMove) == WEST_EAST) --play.eastWestTricks;
  }
  const TrickRecord& trick = play.tricks[play.trickNumber];
  const CardIndex returned = trick.cards[play.positionInTrick];
  board.remaining[board.suitMap[suitOf(returned)]] |= rankBit(returned);
  --play.playIndex;

  // The winner before the returned card is not stored, so it is rebuilt from the lead. Returning
  // the third card, position 2, replays position 1 only. When the lead itself returns, the next
  // leadTrick overwrites these values.
  play.winningSeat = trick.leader;
  play.winningRankBit = rankBit(trick.cards[0]);
  play.trumpsInTrick = 0;
  play.followersInTrick = 0;
  for (int position = 1; position < play.positionInTrick; ++position) {
    // followInTrick credits the card to toMove, so it must name the seat that played it.
    play.toMove = (trick.leader + position) & 3;
    const CardIndex card = trick.cards[position];
    followInTrick(play, board.suitMap[suitOf(card)], rankBit(card));
  }
  // The seat whose card came back is to move again.
  play.toMove = (trick.leader + play.positionInTrick) & 3;
  analyseCardValuesIfMissing(game);
}

// Goes through the ordinary operations, which recognise the stored contract or card and so keep
// the later history and values.
void goForward(Game& game) {
  if (!canGoForward(game)) return;
  PlayState& play = game.play;
  if (play.playIndex < 0)
    chooseContract(game, play.strain, play.declarer);
  else
    playCard(game, play.tricks[play.trickNumber].cards[play.positionInTrick]);
}

// With a fixed contract, playIndex 0 is the earliest position; otherwise one more step leads to
// the contract table.
bool canGoBack(const Game& game) {
  const PlayState& play = game.play;
  return game.board.cardsPerHand != 0 &&
         (play.playIndex > 0 || (play.playIndex == 0 && play.contractFromTable == 1));
}

bool canGoForward(const Game& game) {
  const PlayState& play = game.play;
  if (game.board.cardsPerHand == 0) return false;
  if (play.playIndex < 0) return play.declarer >= 0;
  return beforeHistoryEnd(play);
}

bool canGoToStart(const Game& game) {
  const PlayState& play = game.play;
  if (game.board.cardsPerHand == 0) return false;
  return play.contractFromTable == 1 ? play.playIndex >= 0 : play.playIndex > 0;
}

// Returns all cards at once by rebuilding remaining from the dealt hands. The stored tricks and
// history end stay, so Forward can retrace the play.
bool goToStart(Game& game) {
  PlayState& play = game.play;
  if (!canGoToStart(game)) return false;
  const bool tableMode = play.contractFromTable == 1;
  game.worker.stopAnalysis();
  clearPlayPosition(play);
  if (tableMode) {
    game.recorded.replayCursor = -1;
    play.playIndex = -1;
    restoreSuitOrder(game.board);
    resetRemaining(game.board);
    analyseContractTableIfMissing(game);
  } else {
    // With no card played, the play agrees with the recorded game again, even after a departure.
    game.recorded.replayCursor = 0;
    play.playIndex = 0;
    play.toMove = play.tricks[0].leader;
    resetRemaining(game.board);
    analyseCardValuesIfMissing(game);
  }
  return true;
}

Seat recordedContractRow(const Game& game) {
  const Seat declarer = game.recorded.recordedDeclarer;
  if (declarer < 0) return NO_SEAT;
  return game.board.cardsPerHand == 13 ? declarer : nextSeat(declarer);
}

CardIndex nextRecordedCard(const Game& game) {
  const PlayState& play = game.play;
  if (game.board.cardsPerHand == 0 || play.playIndex < 0 || play.playIndex >= 52 ||
      game.recorded.replayCursor != play.playIndex)
    return NO_CARD;
  // A file may record anything; only a real card is offered.
  const CardIndex card = game.recorded.recordedPlay[play.playIndex];
  return card >= 0 && card < 52 ? card : NO_CARD;
}

bool canReplay(const Game& game) {
  const PlayState& play = game.play;
  const RecordedGame& recorded = game.recorded;
  // Also holds in the contract table, where both are -1 until a contract is chosen.
  if (game.board.cardsPerHand == 0 || recorded.replayCursor != play.playIndex) return false;
  if (play.playIndex < 0) return recorded.recordedDeclarer >= 0;
  const CardIndex card = nextRecordedCard(game);
  // A recorded card may be real yet not playable here, for example one the seat does not hold.
  return card != NO_CARD && mayPlay(game, card);
}

bool replayNext(Game& game) {
  const PlayState& play = game.play;
  const RecordedGame& recorded = game.recorded;
  if (!canReplay(game)) return false;
  if (play.playIndex < 0) {
    chooseContract(game, recorded.recordedStrain, recordedContractRow(game));
    // chooseContract returns nothing and ignores a strain out of range; playIndex turning 0 shows
    // that it accepted the contract.
    return play.playIndex == 0;
  }
  return playCard(game, nextRecordedCard(game));
}

}  // namespace tricklet
