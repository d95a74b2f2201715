/*
 * Turns the state of a Game into colours, digits, places and totals, taking the game as const
 * throughout. Contract levels, slot values and the best value are negative while they are not
 * known, so the functions test for that before comparing or adding. The tricks behind the par come
 * from the engine's contract table instead, and declarerTricks reads it only once it is marked
 * ready. Places of value circles depend on which cards are still held, so they shift as the play
 * goes on.
 */
#include "app/table_content.h"

#include <algorithm>

#include "deal/notation.h"
#include "pbn/game_tags.h"
#include "play/board_position.h"
#include "play/play_operations.h"

namespace tricklet {

ContractBoxLook contractCellLook(const Game& game, Strain strain, Seat seat) {
  if (game.board.cardsPerHand < 13) return {CellColour::NEUTRAL, 0, false};
  const int level = game.values.contractLevels[strain][seat];
  if (level < 0) return {CellColour::PENDING, -1, false};
  // Level 0 means the table is computed but no contract makes: a red box without a digit.
  if (level == 0) return {CellColour::WORSE, 0, true};
  return {CellColour::BEST, level, false};
}

// The box shows the recorded level even while the result is pending. A recorded 4 against a
// computed 3 is red; against 4 or 5 it is green.
ContractBoxLook recordedContractLook(const Game& game) {
  const RecordedGame& recorded = game.recorded;
  if (game.board.cardsPerHand < 13 || recorded.recordedLevel <= 0 || recorded.recordedDeclarer < 0)
    return {CellColour::NEUTRAL, 0, false};
  const int made = game.values.contractLevels[recorded.recordedStrain][recorded.recordedDeclarer];
  if (made < 0) return {CellColour::PENDING, recorded.recordedLevel, false};
  if (made < recorded.recordedLevel) return {CellColour::WORSE, recorded.recordedLevel, true};
  return {CellColour::BEST, recorded.recordedLevel, false};
}

CellColour valueCircleColour(const Game& game, int slot) {
  const DisplayValues& values = game.values;
  if (values.bestValue < 0) return CellColour::PENDING;
  return values.slotValues[slot] == values.bestValue ? CellColour::BEST : CellColour::WORSE;
}

// Each seat owns 13 consecutive slots: those of seat 2 are 26 to 38. A slot keeps its place after
// its card is played, so callers check isCardHeld.
static CardIndex slotCard(const Game& game, Seat seat, int slot) {
  return game.display.handLayout[seat * 13 + slot];
}

bool slotHasCircle(const Game& game, int slot) {
  const Seat seat = game.play.toMove;
  // Rejects a missing player and slots outside 0 to 12 before they become an array index.
  if (seat < 0 || slot < 0 || slot > 12) return false;
  return isCardHeld(game.board, slotCard(game, seat, slot), seat) &&
         game.values.slotValues[slot] >= 0;
}

// Needs a player to move, which slotHasCircle checks. If slots 0, 1 and 3 are held and slot 1 has
// no value, slot 3 has two held cards and one circle before it: its circle stands two spacings in,
// in the lower row.
Point valueCirclePlace(const TableGeometry& geometry, const Game& game, int slot) {
  const Seat seat = game.play.toMove;
  const Rect& strip = geometry.stripRects[seat];
  int heldBefore = 0;
  int circlesBefore = 0;
  for (int k = 0; k < slot; ++k) {
    if (!isCardHeld(game.board, slotCard(game, seat, k), seat)) continue;
    ++heldBefore;
    if (game.values.slotValues[k] >= 0) ++circlesBefore;
  }
  return {handStartX(strip, cardsLeft(game.board, seat)) + CARD_SPACING * heldBefore,
          strip.top + (circlesBefore % 2 ? CIRCLE_ROW_STEP : 0)};
}

// The cards are not copied: the result points into the game's own trick records and follows their
// changes.
TrickOnTable trickOnTable(const Game& game) {
  const PlayState& play = game.play;
  if (play.positionInTrick > 0) {
    const TrickRecord& trick = play.tricks[play.trickNumber];
    return {trick.leader, play.positionInTrick, trick.cards};
  }
  // After the fourth card trickNumber has moved on and the position is 0, so the finished trick is
  // one record back.
  if (play.trickNumber > 0) {
    const TrickRecord& trick = play.tricks[play.trickNumber - 1];
    return {trick.leader, 4, trick.cards};
  }
  return {NO_SEAT, 0, nullptr};
}

TrickTotals tricksWon(const Game& game) {
  return {game.play.trickNumber - game.play.eastWestTricks, game.play.eastWestTricks};
}

// The best value counts the tricks the side to move still takes, the current trick included. With
// 13 cards, 4 tricks done, 1 of them East-West's, and a best value of 6 for North-South, the
// totals are 3 + 6 = 9 and 1 + (13 - 4 - 6) = 4. The totals are left unset when it returns false.
bool optimalResult(const Game& game, TrickTotals& totals) {
  const int best = game.values.bestValue;
  if (best < 0) return false;
  const PlayState& play = game.play;
  const int cards = game.board.cardsPerHand;
  if (sideOf(play.toMove) == NORTH_SOUTH) {
    totals.northSouth = play.trickNumber - play.eastWestTricks + best;
    totals.eastWest = play.eastWestTricks + (cards - play.trickNumber - best);
  } else {
    totals.eastWest = play.eastWestTricks + best;
    totals.northSouth = cards - best - play.eastWestTricks;
  }
  return true;
}

namespace {

// The level and the doubling of a Contract tag's value ("4SX", "3nt", "NT").
void readContractText(const std::string& text, int& level, int& doubling) {
  level = !text.empty() && text[0] >= '1' && text[0] <= '7' ? text[0] - '0' : 0;
  doubling = 0;
  // Counts the X's at the end only: "4SX" gives 1 and "3nt" none. More than two are taken as no
  // doubling.
  for (std::size_t i = text.size(); i > 0 && (text[i - 1] == 'X' || text[i - 1] == 'x'); --i)
    ++doubling;
  if (doubling > 2) doubling = 0;
}

}  // namespace

bool contractInPlay(const Game& game, ContractShown& shown) {
  const PlayState& play = game.play;
  if (game.board.cardsPerHand == 0 || play.playIndex < 0) return false;
  // Adding 3 modulo 4 steps one seat back from the opening leader: leader 0 gives declarer 3.
  shown = {0, play.strain, 0, (play.tricks[0].leader + 3) & 3};
  const RecordedGame& recorded = game.recorded;
  const bool fromTable = play.contractFromTable == 1;
  // The file's level and doubling are used only when both the declarer and the strain match the
  // record; another contract chosen from the table must not borrow them.
  if (fromTable && recorded.recordedDeclarer >= 0 && play.declarer == recordedContractRow(game) &&
      play.strain == recorded.recordedStrain) {
    readContractText(game.facts.contract, shown.level, shown.doubling);
  } else if (fromTable && game.board.cardsPerHand == 13) {
    // A level still pending is -1; raising it to 0 makes the name appear without a digit.
    shown.level = std::max(0, game.values.contractLevels[play.strain][shown.declarer]);
  }
  return true;
}

// doubling must not be negative, as it becomes an unsigned repeat count.
std::string contractName(int level, Strain strain, int doubling) {
  return (level > 0 ? std::to_string(level) : std::string()) + strainName(strain) +
         std::string(static_cast<std::size_t>(doubling), 'X');
}

int declarerTricks(const Game& game, Strain strain, Seat declarer) {
  const Engine& engine = game.engine;
  if (game.board.cardsPerHand != 13 || engine.contractTableReady != 1) return -1;
  // The table is indexed by the opening leader, the seat after the declarer, and holds the other
  // side's tricks: an entry of 4 gives the declarer 9.
  return 13 - engine.contractTable[strain][nextSeat(declarer)].load();
}

// One call of declarerTricks is enough to test readiness, since its -1 does not depend on the
// strain or the declarer.
bool gamePar(const Game& game, ParResult& par) {
  Vulnerability vulnerability{};
  const Seat dealer = gameDealer(game);
  if (dealer == NO_SEAT || !vulnerabilityOf(game.facts, vulnerability) ||
      declarerTricks(game, NOTRUMP, NORTH) < 0)
    return false;
  // Indexed by declarer, then strain, the reverse of the engine's table.
  int tricks[4][5];
  for (Seat declarer = WEST; declarer <= SOUTH; ++declarer)
    for (Strain strain = 0; strain <= NOTRUMP; ++strain)
      tricks[declarer][strain] = declarerTricks(game, strain, declarer);
  par = computePar(tricks, dealer, vulnerability);
  return true;
}

Seat gameDealer(const Game& game) { return dealerOf(game.facts); }

bool isSeatVulnerable(const Game& game, Seat seat) {
  Vulnerability vulnerability{};
  return vulnerabilityOf(game.facts, vulnerability) && isVulnerable(vulnerability, sideOf(seat));
}

bool buttonCanAct(const Game& game, int button) {
  switch (button) {
    case 2:
      return canGoBack(game);
    case 3:
      return canGoForward(game);
    case 4:
      return canGoToStart(game);
    case 5:
      return canReplay(game);
    default:
      return true;  // New and Load always can
  }
}

// Returns the number of characters written, without the terminator.
int formatValue(int value, wchar_t text[4]) {
  if (value < 0) {
    text[0] = L'?';
    text[1] = 0;
    return 1;
  }
  if (value < 10) {
    text[0] = static_cast<wchar_t>(L'0' + value);
    text[1] = 0;
    return 1;
  }
  // The tens digit is fixed at 1, so the value must stay below 20: 12 gives "1" and "2".
  text[0] = L'1';
  text[1] = static_cast<wchar_t>(L'0' + value % 10);
  text[2] = 0;
  return 2;
}

}  // namespace tricklet
