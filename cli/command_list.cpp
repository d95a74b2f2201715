// list: the games of PBN and LIN files as the Load Deal dialog lists them, in file order.
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/json.h"
#include "cli/pbn_messages.h"
#include "cli/terminal_text.h"
#include "pbn/code_page_1252.h"
#include "pbn/deal_file.h"
#include "platform/memory_file.h"

namespace tricklet::cli {

namespace {

// Limits how much formatted text is held before it goes to the output.
constexpr int ROWS_PER_BLOCK = 1024;

// Both arrays are indexed like the names of a row, so their order must stay West, North, East,
// South.
constexpr char SEAT_NAMES[4][6] = {"West", "North", "East", "South"};
constexpr char SEAT_KEYS[4][6] = {"west", "north", "east", "south"};

// Game numbers count from 1. The description and names are converted from Windows-1252 to UTF-8
// before printable sees them.
void printTextRow(std::ostream& out, const std::string& file, int game,
                  const GameRowCollector::Row& row) {
  out << printable(file) << "  " << game << "  @" << row.position << "  "
      << printable(utf8FromWindows1252(row.description.c_str()));
  // Doubles as a flag: it opens the bracket before the first name and turns into a comma after it.
  // If it still starts with a blank at the end, no seat had a name and there is no bracket to
  // close.
  const char* separator = "  (";
  for (int seat = 0; seat < 4; ++seat) {
    if (row.names[seat].empty()) continue;
    out << separator << SEAT_NAMES[seat] << ": "
        << printable(utf8FromWindows1252(row.names[seat].c_str()));
    separator = ", ";
  }
  if (separator[0] == ',') out << ')';
  out << '\n';
}

// Unlike the text row, this writes all four seats, with an empty string for a missing name, so
// every object has the same keys.
void printJsonRow(std::ostream& out, const std::string& file, int game,
                  const GameRowCollector::Row& row) {
  JsonWriter json;
  json.beginObject().text("file", file).number("game", game).number("offset", row.position);
  json.text("description", utf8FromWindows1252(row.description.c_str()));
  for (int seat = 0; seat < 4; ++seat)
    json.text(SEAT_KEYS[seat], utf8FromWindows1252(row.names[seat].c_str()));
  out << json.endObject().json() << '\n';
}

// The rows of a LIN file's boards or a PBN file's games. False with the reason.
bool readFileRows(const std::string& file, std::istream& in, DealFile& dealFile,
                  GameRowCollector& rows, std::string& error) {
  // The collector is shared by all files of a run; without this the rows of the file before would
  // be listed again.
  rows.clearGameRows();
  std::string bytes;
  if (!readSourceBytes(file, in, bytes, error)) return false;
  int failure = 0;
  if (isLinFile(pathFromArgument(file.c_str()).c_str(), bytes)) {
    if (listLinBoards(dealFile, bytes, rows, failure)) return true;
    error = pbnMessageText(openFailureMessage(failure));
    return false;
  }
  // Declared in this order, bytes outlives source and source outlives reader.
  MemoryFile source(bytes.data(), bytes.size());
  const auto reader = std::make_unique<PbnReader>();
  startPbnReader(*reader, source);
  // Stays -1 unless the scan sets an offset.
  std::int32_t faultOffset = -1;
  if (scanPbnGames(*reader, rows, failure, &faultOffset)) return true;
  error = scanFailureText(*reader, failure, faultOffset);
  return false;
}

}  // namespace

int listCommand(const ParsedOptions& options, const CommandStreams& streams,
                std::string& usageError) {
  const bool json = options.has("--json");
  const Arguments& files = options.positional;
  if (files.empty()) {
    usageError = "no file given";
    return USAGE_ERROR;
  }
  const auto dealFile = std::make_unique<DealFile>();
  GameRowCollector rows;
  int status = 0;
  for (const std::string& file : files) {
    std::string error;
    if (!readFileRows(file, streams.in, *dealFile, rows, error)) {
      // A file that cannot be listed costs the run its zero status, but the files after it are
      // still listed.
      streams.err << "tricklet-cli list: " << printable(file) << ": " << error << '\n';
      status = 1;
      continue;
    }
    // The rows to print are already in the collector, so the deal file can be closed before they
    // are written.
    closeDealFile(*dealFile);
    // Rows are formatted in blocks: a stream tied to the C library writes each piece alone.
    std::ostringstream block;
    int game = 0;
    for (const GameRowCollector::Row& row : rows.rows) {
      if (json)
        printJsonRow(block, file, ++game, row);
      else
        printTextRow(block, file, ++game, row);
      // Writes at each full block and at the last row: 2500 rows go out as 1024, 1024 and 452. A
      // file without rows never gets here and prints nothing.
      if (game % ROWS_PER_BLOCK == 0 || game == static_cast<int>(rows.rows.size())) {
        streams.out << block.str();
        // Empties the buffer, or the next block would repeat this one.
        block.str({});
      }
    }
    // Once writing has failed, further files are pointless. The stream stays failed, so
    // finishOutput below still reports it.
    if (!streams.out.flush()) break;
  }
  return finishOutput(streams, "list", status);
}

}  // namespace tricklet::cli
