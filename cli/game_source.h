// Where the analysing commands get their games: PBN files named on the command line ("-"
// for standard input), each read whole and listed by the project's own reader (every game
// with a Deal tag, in file order, numbered from 1 as tricklet-cli list numbers them), and
// deals given with --deal. A file or game that cannot be analysed becomes an entry with
// the reason in the program's own words, in its place in the order, so that the commands
// report it where it belongs and go on with the rest.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/deal_analysis.h"
#include "cli/tag_locations.h"
#include "deal/par.h"
#include "pbn/game_tags.h"
#include "pbn/pbn_reader.h"

namespace tricklet::cli {

constexpr const char* DEAL_OPTION_SOURCE = "--deal";

struct GameInput {
  std::string file;  // as named on the command line, "-" or DEAL_OPTION_SOURCE
  int game = 0;      // from 1 within its file or among the --deal values; 0 for a whole file
  std::optional<std::string> board;  // the Board tag's value, as UTF-8
  std::string dealText;              // the Deal tag's value, or the --deal text
  RecordedDeal deal{};
  Seat dealer = NO_SEAT;
  std::optional<Vulnerability> vulnerability;
  int claim = -1;         // the declarer's total tricks by a claim that ended the play; -1 none
  GameLocation location;  // where the game's tags stand in its file
  std::string error;      // why the file or game cannot be analysed; empty when it can
  // What is wrong with its Contract, Declarer or Play record, which the window passes over
  // and the commands that replay the record refuse; empty when nothing is.
  std::string recordError;
};

// Dealer and vulnerability for --deal values and for games whose file does not give them.
struct GameDefaults {
  Seat dealer = NO_SEAT;
  std::optional<Vulnerability> vulnerability;
};

// Opens a file named on the command line for the reader; a file beyond the reader's offsets
// is refused at once with ERROR_FILE_TOO_LARGE_CODE.
bool openSourceFile(SystemFile& file, const std::string& name, std::uint32_t& error);

// The message for a failed scan of the reader's file (scanPbnGames' failure and faultOffset):
// a syntax fault is placed by line and column, counted from the file's start.
std::string scanFailureText(PbnReader& reader, int failure, std::int32_t faultOffset);

// The whole content of a file, or of standard input for "-". False with the reason.
bool readSourceBytes(const std::string& name, std::istream& in, std::string& bytes,
                     std::string& error);

// The games of one file's bytes. False with the reason when the file is not valid PBN.
bool readPbnGames(const std::string& name, const std::string& bytes, const GameDefaults& defaults,
                  std::vector<GameInput>& games, std::string& error);

// The boards of one LIN file's bytes. False with the reason when the file holds no deal.
bool readLinGames(const std::string& name, const std::string& bytes, const GameDefaults& defaults,
                  std::vector<GameInput>& games, std::string& error);

// The games of a file, LIN or PBN (isLinFile decides).
bool readFileGames(const std::string& name, const std::string& bytes, const GameDefaults& defaults,
                   std::vector<GameInput>& games, std::string& error);

// The --deal values first, then every file's games in command-line order.
std::vector<GameInput> readGames(const std::vector<std::string>& files,
                                 const std::vector<std::string>& deals, std::istream& in,
                                 const GameDefaults& defaults);

// The par of a full deal from its table, when the game's dealer and vulnerability are known.
std::optional<ParResult> gamePar(const GameInput& game, const TrickTable& table);

// "not a valid PBN deal: '...'": what is said of a deal given as text that is not one.
std::string invalidDealMessage(const std::string& dealText);

// Why a command that replays the game's record cannot use it: the game's own error first,
// else its record's; empty when it can.
std::string replayRefusal(const GameInput& game);

// "FILE: game 3 (board 7)": where a message is about, printable on a terminal.
std::string gamePlace(const GameInput& game);

}  // namespace tricklet::cli
