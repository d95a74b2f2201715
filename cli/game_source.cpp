/*
 * Turns deal texts and files into one list of GameInput entries for the commands to work through.
 * For each file, readGames fetches the bytes and readFileGames picks the LIN or the PBN route;
 * both fill the same struct and take dealer and vulnerability from the record before the defaults.
 * The PBN route first scans the whole file for its games, then loads them in order while carrying
 * along the values that later games may copy. Failures travel as text: a file that fails becomes a
 * single entry with game number 0, a game that fails keeps its number and holds the reason.
 */
#include "cli/game_source.h"

#include <istream>
#include <iterator>
#include <memory>

#include "cli/notation.h"
#include "cli/pbn_messages.h"
#include "cli/record_faults.h"
#include "cli/terminal_text.h"
#include "pbn/code_page_1252.h"
#include "pbn/game_list.h"
#include "pbn/lin_file.h"
#include "platform/file_reader.h"
#include "platform/memory_file.h"
#include "resources/resource_ids.h"

namespace tricklet::cli {

namespace {

constexpr std::uint32_t READ_CHUNK = 1 << 14;

bool readWholeFile(const std::string& name, std::string& bytes, std::uint32_t& error) {
  SystemFile file;
  if (!openSourceFile(file, name, error)) return false;
  unsigned char chunk[READ_CHUNK];
  // Reads until a call delivers no bytes, so short reads do no harm and the size found at opening
  // is not relied on.
  for (;;) {
    std::uint32_t count = 0;
    if (!file.read(chunk, READ_CHUNK, count, error)) return false;
    if (count == 0) return true;
    // A file that grew beyond the reader's offsets while it was read.
    if (bytes.size() + count >= static_cast<std::size_t>(PBN_POSITION_LIMIT)) {
      error = ERROR_FILE_TOO_LARGE_CODE;
      return false;
    }
    bytes.append(reinterpret_cast<const char*>(chunk), count);
  }
}

// The value of the game's first tag of that name, "#" copied from an earlier game; null when
// the game has no such tag.
const char* tagValue(const GameInput& game, const char* name, CopiedTag copied,
                     const EarlierTagValues& earlier) {
  // Callers use or copy the returned text at once, before the game's location or the earlier
  // values can change.
  const TagLocation* tag = findTag(game.location, name);
  return tag == nullptr ? nullptr : resolveCopy(earlier, copied, tag->value.c_str());
}

// Reads the tags this tool needs beyond what loadPbnGame gives.
void takeGameTags(GameInput& game, const EarlierTagValues& earlier) {
  // Without a Board tag the optional stays unset, and gamePlace then leaves the board out.
  if (const char* board = tagValue(game, "Board", COPIED_BOARD, earlier))
    game.board = utf8FromWindows1252(board);
  if (const char* deal = tagValue(game, "Deal", COPIED_DEAL, earlier)) game.dealText = deal;
}

// Dealer and vulnerability as the game loader read them, for the window and the tool alike;
// the defaults where it found none.
void takeDealerAndVulnerability(GameInput& game, const GameDefaults& defaults) {
  game.dealer = dealerOf(game.deal.facts);
  // The default may itself be NO_SEAT, just as the default vulnerability may be unset; gamePar
  // then gives no par.
  if (game.dealer == NO_SEAT) game.dealer = defaults.dealer;
  game.vulnerability = defaults.vulnerability;
  Vulnerability vulnerability;
  if (vulnerabilityOf(game.deal.facts, vulnerability)) game.vulnerability = vulnerability;
}

GameInput dealOptionGame(const std::string& text, int number, const GameDefaults& defaults) {
  GameInput game;
  game.file = DEAL_OPTION_SOURCE;
  game.game = number;
  game.dealText = std::string(trimBlanks(text));
  game.dealer = defaults.dealer;
  game.vulnerability = defaults.vulnerability;
  RecordedDeal& deal = game.deal;
  DealFault fault;
  // A hand size of 0 is the parser's refusal, and fault is looked at only in that case.
  deal.handSize = parsePbnDeal(game.dealText.c_str(), deal.owners, fault);
  // A bare deal has no contract and no play: no declarer, level 0 and an empty slot for every
  // card.
  deal.declarer = NO_SEAT;
  deal.strain = 0;
  deal.level = 0;
  for (CardIndex& card : deal.play) card = NO_CARD;
  if (deal.handSize == 0) game.error = dealFaultText(fault);
  return game;
}

}  // namespace

bool openSourceFile(SystemFile& file, const std::string& name, std::uint32_t& error) {
  if (!file.open(pathFromArgument(name.c_str()).c_str(), error)) return false;
  std::uint64_t size = 0;
  if (!file.size(size, error)) return false;
  // The reader's offsets end there; it would stop at the limit after reading it all.
  if (size >= static_cast<std::uint64_t>(PBN_POSITION_LIMIT)) {
    // Closed again so that a refused file is not left open in the caller's hands.
    file.close();
    error = ERROR_FILE_TOO_LARGE_CODE;
    return false;
  }
  return true;
}

std::string scanFailureText(PbnReader& reader, int failure, std::int32_t faultOffset) {
  // Only a syntax fault has a place in the file: any other failure code, or a negative offset,
  // gets the plain message.
  if (failure != 0 || faultOffset < 0) return fileFailureText(failure);
  // Counted again from the start, by the reader's own line ends.
  seekPbnReader(reader, 0);
  int line = 1;
  std::int32_t lineStart = 0;
  // Stops at the fault, at the end of the data, or when the reader's position turns negative.
  for (int character; reader.position >= 0 && reader.position < faultOffset &&
                      (character = readChar(reader)) != -1;) {
    if (character == '\n') {
      ++line;
      // The position after reading the line end is the offset of the next line's first character.
      lineStart = reader.position;
    }
  }
  // Columns count from 1: a line starting at offset 40 with the fault at 44 gives column 5.
  return fileFailureText(0, "line " + std::to_string(line) + ", column " +
                                std::to_string(faultOffset - lineStart + 1) +
                                ": a tag needs a name, a value in quotes and a closing bracket");
}

bool readSourceBytes(const std::string& name, std::istream& in, std::string& bytes,
                     std::string& error) {
  bytes.clear();
  if (name == "-") {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
      error = fileFailureText(ERROR_READ_FAULT_CODE);
      return false;
    }
    return true;
  }
  std::uint32_t code = 0;
  // On failure bytes may still hold the part read so far; readGames drops it.
  if (readWholeFile(name, bytes, code)) return true;
  error = fileFailureText(static_cast<int>(code));
  return false;
}

bool readPbnGames(const std::string& name, const std::string& bytes, const GameDefaults& defaults,
                  std::vector<GameInput>& games, std::string& error) {
  MemoryFile source(bytes.data(), bytes.size());
  const auto reader = std::make_unique<PbnReader>();
  startPbnReader(*reader, source);
  GameRowCollector rows;
  int failure = 0;
  std::int32_t faultOffset = -1;
  if (!scanPbnGames(*reader, rows, failure, &faultOffset)) {
    error = scanFailureText(*reader, failure, faultOffset);
    return false;
  }
  int number = 0;
  // The values "#" copies, carried from game to game, so that the file is read once.
  EarlierTagValues earlier;
  // Start of the stretch whose tags are not yet noted. With games at 0, 500 and 900 the calls
  // cover 0 to 0, 0 to 500 and 500 to 900, so a game's own tags count as earlier only for the
  // games after it.
  std::int32_t noted = 0;
  for (const GameRowCollector::Row& row : rows.rows) {
    GameInput game;
    game.file = name;
    game.game = ++number;
    // The order matters: the earlier values must be up to date before loadPbnGame resolves copies
    // with them. The first step to fail skips the others.
    if (!noteEarlierTagValues(*reader, noted, row.position, earlier, failure) ||
        !locateGameTags(*reader, row.position, game.location, failure) ||
        !loadPbnGame(*reader, row.position, earlier, game.deal, failure)) {
      // A general message to start with; it gives way to the exact reason when nothing failed in
      // reading and the Deal text itself does not parse.
      game.error = pbnMessageText(loadFailureMessage(failure));
      // The game list found a Deal tag, so an unusable game is one whose deal was refused.
      const char* deal = tagValue(game, "Deal", COPIED_DEAL, earlier);
      DealFault fault;
      CardOwners owners;
      if (failure == 0 && deal != nullptr && parsePbnDeal(deal, owners, fault) == 0)
        game.error = dealRejection(deal, fault);
    } else {
      // Kept apart from error, so a game with a faulty record can still have its deal analysed;
      // replayRefusal is what brings it up.
      game.recordError = recordFault(*reader, game.location, earlier);
    }
    // Moved on after a failed game too, so one bad game does not hold up those behind it.
    noted = row.position;
    // Done for failed games as well, so that their messages can name the board.
    takeGameTags(game, earlier);
    takeDealerAndVulnerability(game, defaults);
    games.push_back(std::move(game));
  }
  return true;
}

bool readLinGames(const std::string& name, const std::string& bytes, const GameDefaults& defaults,
                  std::vector<GameInput>& games, std::string& error) {
  std::vector<LinBoard> boards = readLinBoards(bytes);
  if (boards.empty()) {
    error = pbnMessageText(openFailureMessage(NOT_A_LIN_FILE));
    return false;
  }
  // Boards are numbered in the order read, whatever their Board value says, and a faulty one still
  // takes a number.
  int number = 0;
  for (LinBoard& board : boards) {
    GameInput game;
    game.file = name;
    game.game = ++number;
    if (!board.board.empty()) game.board = utf8FromWindows1252(board.board.c_str());
    game.deal = board.deal;
    takeDealerAndVulnerability(game, defaults);
    game.claim = board.claim;
    // A fault in the deal takes precedence over the board's other error.
    game.error = board.dealFault.kind != DealFaultKind::NONE ? dealFaultMessage(board.dealFault)
                                                             : std::move(board.error);
    // The deal is written out as PBN text, starting from North, so that LIN games carry a dealText
    // like the others; a board with an error gets none.
    if (game.error.empty()) game.dealText = formatPbnDeal(board.deal.owners, NORTH);
    games.push_back(std::move(game));
  }
  return true;
}

bool readFileGames(const std::string& name, const std::string& bytes, const GameDefaults& defaults,
                   std::vector<GameInput>& games, std::string& error) {
  // The choice looks at both the name and the content, so the bytes must have been read first.
  if (isLinFile(pathFromArgument(name.c_str()).c_str(), bytes))
    return readLinGames(name, bytes, defaults, games, error);
  return readPbnGames(name, bytes, defaults, games, error);
}

std::vector<GameInput> readGames(const std::vector<std::string>& files,
                                 const std::vector<std::string>& deals, std::istream& in,
                                 const GameDefaults& defaults) {
  std::vector<GameInput> games;
  int number = 0;
  // The numbers run through all deal values, while each file starts again at 1.
  for (const std::string& deal : deals) games.push_back(dealOptionGame(deal, ++number, defaults));
  for (const std::string& file : files) {
    std::string bytes, error;
    // Both readers return false before adding any game, so the failed entry below is the only one
    // for its file.
    if (!readSourceBytes(file, in, bytes, error) ||
        !readFileGames(file, bytes, defaults, games, error)) {
      GameInput failed;
      failed.file = file;
      failed.error = error;
      games.push_back(std::move(failed));
    }
  }
  return games;
}

std::optional<ParResult> gamePar(const GameInput& game, const TrickTable& table) {
  // Par needs a full deal, a dealer and a vulnerability. The test relies on cardsPerHand, which
  // computeStrainTricks does not set, so a table built strain by strain must have it filled in by
  // the caller.
  if (table.cardsPerHand != 13 || game.dealer == NO_SEAT || !game.vulnerability)
    return std::nullopt;
  return computePar(table.tricks, game.dealer, *game.vulnerability);
}

std::string invalidDealMessage(const std::string& dealText) {
  CardOwners owners;
  DealFault fault;
  // Parsed again just to learn the fault. The result is not checked, so the text must be one that
  // was already refused.
  parsePbnDeal(dealText.c_str(), owners, fault);
  return "not a valid PBN deal: '" + echoed(dealText) + "': " + dealFaultText(fault);
}

std::string replayRefusal(const GameInput& game) {
  return game.error.empty() ? game.recordError : game.error;
}

std::string gamePlace(const GameInput& game) {
  std::string place = printable(game.file);
  // An entry for a whole file has game 0 and shows the name alone; the second deal value reads
  // "--deal: game 2".
  if (game.game > 0) place += ": game " + std::to_string(game.game);
  if (game.board) place += " (board " + printable(*game.board) + ")";
  return place;
}

}  // namespace tricklet::cli
