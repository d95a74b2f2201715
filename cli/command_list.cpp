// list: the games of PBN files as the Load Deal dialog lists them, in file order.
#include <optional>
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
#include "pbn/game_list.h"
#include "platform/console.h"
#include "platform/memory_file.h"

namespace tricklet::cli {

namespace {

constexpr int ROWS_PER_BLOCK = 1024;

constexpr char SEAT_NAMES[4][6] = {"West", "North", "East", "South"};
constexpr char SEAT_KEYS[4][6] = {"west", "north", "east", "south"};

void printTextRow(std::ostream& out, const std::string& file, int game,
                  const GameRowCollector::Row& row) {
  out << printable(file) << "  " << game << "  @" << row.position << "  "
      << printable(utf8FromWindows1252(row.description.c_str()));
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

void printJsonRow(std::ostream& out, const std::string& file, int game,
                  const GameRowCollector::Row& row) {
  JsonWriter json;
  json.beginObject().text("file", file).number("game", game).number("offset", row.position);
  json.text("description", utf8FromWindows1252(row.description.c_str()));
  for (int seat = 0; seat < 4; ++seat)
    json.text(SEAT_KEYS[seat], utf8FromWindows1252(row.names[seat].c_str()));
  out << json.endObject().json() << '\n';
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
  PbnReader reader;
  GameRowCollector rows;
  int status = 0;
  for (const std::string& file : files) {
    // Standard input is read whole, since the reader seeks; a file is read where it lies.
    std::string input;
    std::optional<MemoryFile> inputBytes;
    std::string error;
    std::uint32_t openError = 0;
    if (file == "-") {
      if (readSourceBytes(file, streams.in, input, error)) {
        startPbnReader(reader, inputBytes.emplace(input.data(), input.size()));
      }
    } else if (openSourceFile(reader.systemFile, file, openError)) {
      startPbnReader(reader, reader.systemFile);
    } else {
      error = fileFailureText(static_cast<int>(openError));
    }
    int failure = 0;
    std::int32_t faultOffset = -1;
    if (error.empty() && !scanPbnGames(reader, rows, failure, &faultOffset))
      error = scanFailureText(reader, failure, faultOffset);
    closePbnFile(reader);
    if (!error.empty()) {
      streams.err << "tricklet-cli list: " << printable(file) << ": " << error << '\n';
      status = 1;
      continue;
    }
    // Rows are formatted in blocks: a stream tied to the C library writes each piece alone.
    std::ostringstream block;
    int game = 0;
    for (const GameRowCollector::Row& row : rows.rows) {
      if (json)
        printJsonRow(block, file, ++game, row);
      else
        printTextRow(block, file, ++game, row);
      if (game % ROWS_PER_BLOCK == 0 || game == static_cast<int>(rows.rows.size())) {
        streams.out << block.str();
        block.str({});
      }
    }
    if (!streams.out.flush()) break;
  }
  return finishOutput(streams, "list", status);
}

}  // namespace tricklet::cli
