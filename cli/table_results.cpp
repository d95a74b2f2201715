/*
 * Fills a deal's trick table one strain at a time and turns the finished table into output text or
 * an error message. analyseStrain writes a strain's column and its solved flag into the caller's
 * StrainParts, and tableItemResult reads them once the calls for all strains are done. A deal that
 * carries an error skips the search and ends in its message.
 */
#include "cli/table_results.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <sstream>

#include "cli/json_records.h"
#include "cli/notation.h"
#include "cli/terminal_text.h"
#include "deal/par.h"

namespace tricklet::cli {

namespace {

void printTextTable(std::ostream& out, const std::string& deal, const TrickTable& table) {
  out << deal << "\n  ";
  char cell[8];
  for (const Strain strain : STRAIN_ORDER) {
    // Headings and numbers share a width of 4, so "  NT" stands above "  13"; either fits cell
    // with its terminator.
    std::snprintf(cell, sizeof cell, "%4s", strainName(strain));
    out << cell;
  }
  out << '\n';
  for (const Seat declarer : DECLARER_ORDER) {
    out << ' ' << seatLetter(declarer);
    for (const Strain strain : STRAIN_ORDER) {
      std::snprintf(cell, sizeof cell, "%4d", table.tricks[declarer][strain]);
      out << cell;
    }
    out << '\n';
  }
}

std::string parLine(const GameInput& game, const TrickTable& table) {
  if (table.cardsPerHand != 13) return "Par: none for an end position\n";
  const std::optional<ParResult> par = gamePar(game, table);
  if (!par) return "Par: unknown without dealer and vulnerability\n";
  return "Par: " + optimumScoreText(*par) + " (" + parContractText(*par) + ")\n";
}

}  // namespace

void analyseStrain(const TableItem& item, Strain strain, AnalysisPool& pool, int worker,
                   StrainParts& parts) {
  // A skipped deal leaves solved false, but tableItemResult tests the error first, so it is not
  // reported as out of memory.
  if (item.game.error.empty())
    parts.solved[strain] = pool.strainTricks(worker, item.game.deal.owners, strain, parts.table);
}

BatchItemResult tableItemResult(const TableItem& item, const StrainParts& parts, bool json,
                                bool withPar) {
  BatchItemResult result;
  const GameInput& game = item.game;
  if (!game.error.empty()) {
    result.err = "tricklet-cli table: " +
                 (item.fromFile ? gamePlace(game) + ": " + game.error
                                : item.where + ": " + invalidDealMessage(game.dealText)) +
                 "\n";
    result.failed = true;
    return result;
  }
  TrickTable table = parts.table;
  // parLine needs the hand size to tell a full deal from an end position.
  table.cardsPerHand = game.deal.handSize;
  // One unsolved strain fails the whole deal, since its column would otherwise be printed as if it
  // were a result.
  if (std::find(std::begin(parts.solved), std::end(parts.solved), false) !=
      std::end(parts.solved)) {
    result.err = "tricklet-cli table: " + (item.fromFile ? gamePlace(game) : item.where) + ": " +
                 DEAL_OUT_OF_MEMORY + "\n";
    result.failed = true;
    return result;
  }
  std::ostringstream out;
  if (json) {
    out << tableJson(game, item.fromFile, table, withPar) << '\n';
  } else {
    printTextTable(out, (item.fromFile ? gamePlace(game) + ": " : "") + printable(game.dealText),
                   table);
    if (withPar) out << parLine(game, table);
    result.textBlock = true;
  }
  result.out = out.str();
  return result;
}

}  // namespace tricklet::cli
