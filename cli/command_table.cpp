// tricklet-cli table: for each deal, the tricks every declarer takes in every strain when the
// seat after the declarer leads; 0..13 for a full deal, 0..n for an end position.
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/deal_analysis.h"
#include "cli/json.h"
#include "cli/notation.h"
#include "cli/options.h"
#include "pbn/game_tags.h"

namespace tricklet::cli {

namespace {

constexpr const char* TABLE_USAGE =
    "usage: tricklet-cli table [--json] [--deal DEAL]...\n"
    "  DEAL is a PBN Deal value, e.g. \"N:AKQ2.JT9.876.543 ...\"; without --deal, one deal a\n"
    "  line is read from standard input.\n";

// JSON lists the declarers clockwise from North.
constexpr Seat JSON_DECLARER_ORDER[4] = {NORTH, EAST, SOUTH, WEST};

void printTextTable(std::ostream& out, const std::string& deal, const TrickTable& table) {
  out << deal << "\n  ";
  char cell[8];
  for (const Strain strain : STRAIN_ORDER) {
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

void printJsonTable(std::ostream& out, const std::string& deal, const TrickTable& table) {
  out << "{\"deal\":" << jsonString(deal) << ",\"tricks\":{";
  for (const Seat declarer : JSON_DECLARER_ORDER) {
    if (declarer != JSON_DECLARER_ORDER[0]) out << ',';
    out << '"' << seatLetter(declarer) << "\":{";
    for (const Strain strain : STRAIN_ORDER) {
      if (strain != STRAIN_ORDER[0]) out << ',';
      out << '"' << strainName(strain) << "\":" << table.tricks[declarer][strain];
    }
    out << '}';
  }
  out << "}}\n";
}

}  // namespace

int runTable(const Arguments& arguments, const CommandStreams& streams) {
  ParsedOptions options;
  std::string error;
  if (!parseOptions(arguments, {{"--json", false}, {"--deal", true}}, options, error) ||
      !options.positional.empty()) {
    if (error.empty()) error = "unexpected argument '" + options.positional.front() + "'";
    streams.err << "tricklet-cli table: " << error << '\n' << TABLE_USAGE;
    return 2;
  }
  const bool json = options.has("--json");
  const auto game = makeAnalysisGame();
  int printed = 0;
  bool failed = false;

  // where names the argument or input line in messages.
  auto analyse = [&](const std::string& deal, const std::string& where) {
    CardOwners owners;
    TrickTable table;
    if (parsePbnDeal(deal.c_str(), owners) == 0) {
      streams.err << "tricklet-cli table: " << where << ": not a valid PBN deal: '" << deal
                  << "'\n";
      failed = true;
    } else if (!computeTrickTable(*game, owners, table)) {
      streams.err << "tricklet-cli table: " << where << ": out of memory analysing the deal\n";
      failed = true;
    } else if (json) {
      printJsonTable(streams.out, deal, table);
    } else {
      if (printed++ > 0) streams.out << '\n';
      printTextTable(streams.out, deal, table);
    }
    streams.out.flush();
  };

  const std::vector<std::string> deals = options.all("--deal");
  for (const std::string& deal : deals) analyse(std::string(trimBlanks(deal)), "--deal");
  if (deals.empty()) {
    std::string line;
    for (int number = 1; std::getline(streams.in, line); ++number) {
      const std::string deal(trimBlanks(line));
      if (!deal.empty()) analyse(deal, "line " + std::to_string(number));
    }
  }
  return failed ? 1 : 0;
}

int tableCommand(const Arguments& arguments) {
  return runTable(arguments, {std::cin, std::cout, std::cerr});
}

}  // namespace tricklet::cli
