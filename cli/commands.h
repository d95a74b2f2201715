// The commands of tricklet-cli in one table: each with its name, summary, options (declared
// once, with their help text, for the parser and the usage alike) and the function that runs
// it. A command's run takes its parsed options and returns the process exit status: 0
// success, 1 when anything failed; a usage error sets usageError and returns USAGE_ERROR,
// and the table's runner prints the message with the command's usage.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace tricklet {
class FileWriter;
}

namespace tricklet::cli {

constexpr int USAGE_ERROR = 2;

// Where a command reads its input and writes its results and messages; tests pass strings.
struct CommandStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool showProgress = false;    // a progress line on err while a batch runs
  FileWriter* files = nullptr;  // where annotate writes files; null: the file system
};

using CommandRun = int (*)(const ParsedOptions& options, const CommandStreams& streams,
                           std::string& usageError);

struct Command {
  const char* name;
  const char* summary;
  const char* operands;  // the synopsis after the options, "FILE..."; null: none are taken
  std::vector<OptionSpec> options;
  const char* notes;  // said after the options; lines of at most 92 characters, or null
  CommandRun run;
  bool binaryStreams = false;  // copies bytes: no line-end translation on standard streams
};

const std::vector<Command>& commandTable();
// Null for a name that is no command.
const Command* findCommand(std::string_view name);

// The command's synopsis, summary, options and notes.
void printUsage(std::ostream& out, const Command& command);

// Runs the command on arguments (those after its name): -h and --help print its usage on
// out; a usage error prints the message and the usage on err.
int runCommand(const Command& command, const Arguments& arguments, const CommandStreams& streams);

// The whole tool: COMMAND [OPTIONS], help [COMMAND], --help, -h, --version.
int runTool(const Arguments& arguments, const CommandStreams& streams);

// The commands by name, as the tests call them.
int runTable(const Arguments& arguments, const CommandStreams& streams);
int runValues(const Arguments& arguments, const CommandStreams& streams);
int runBench(const Arguments& arguments, const CommandStreams& streams);
int runList(const Arguments& arguments, const CommandStreams& streams);
int runReview(const Arguments& arguments, const CommandStreams& streams);
int runAnnotate(const Arguments& arguments, const CommandStreams& streams);
// The writer lets tests make writing fail.
int runAnnotate(const Arguments& arguments, const CommandStreams& streams, FileWriter& writer);

// The bodies the table runs.
// table: the trick table of every deal; values: the values of the playable cards of a
// position; bench: the fixed benchmark; list: the games of PBN and LIN files with their offsets,
// descriptions and player names; review: the recorded play of games checked card by card;
// annotate: a copy of a PBN file with double-dummy tables and par as tags.
int tableCommand(const ParsedOptions& options, const CommandStreams& streams,
                 std::string& usageError);
int valuesCommand(const ParsedOptions& options, const CommandStreams& streams,
                  std::string& usageError);
int benchCommand(const ParsedOptions& options, const CommandStreams& streams,
                 std::string& usageError);
int listCommand(const ParsedOptions& options, const CommandStreams& streams,
                std::string& usageError);
int reviewCommand(const ParsedOptions& options, const CommandStreams& streams,
                  std::string& usageError);
int annotateCommand(const ParsedOptions& options, const CommandStreams& streams,
                    std::string& usageError);

}  // namespace tricklet::cli
