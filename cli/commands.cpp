/*
 * Describes the commands in one table and turns an argument list into a run of one of them.
 * runTool takes a whole command line: it answers requests for help or the version itself, and
 * otherwise looks up the command and hands the remaining arguments to runCommand. That parses them
 * against the command's options and calls its function, which returns a status and may fill an
 * error string. A filled string means wrong usage and is printed with the command's help. The same
 * table serves lookup, parsing and help, so an option added there reaches both parser and help
 * text.
 */
#include "cli/commands.h"

#include <algorithm>
#include <new>
#include <ostream>

#include "platform/console.h"
#include "resources/message_texts.h"

namespace tricklet::cli {

namespace {

constexpr std::size_t SYNOPSIS_WIDTH = 96;
// Names are padded to this width so that the summaries line up in the list of commands.
constexpr std::size_t COMMAND_NAME_WIDTH = 10;

// Options that several commands share are defined once, so their help reads the same everywhere. A
// null second field marks a flag without a value.
const OptionSpec JSON_OPTION{"--json", nullptr, "JSON Lines: one object a line"};
const OptionSpec THREADS_OPTION{"-j", "N", "analyse on N threads (default: every hardware thread)"};
const OptionSpec TABLE_SIZE_OPTION{"--tt-mb", "N",
                                   "cap each engine's transposition table at N MiB (default 1024)"};
const OptionSpec HELP_OPTION{"--help", nullptr, "print this help"};
constexpr const char* HELP_SHORT_NAME = "-h";

}  // namespace

// Built on the first call and kept for the rest of the run, so pointers to its entries stay valid.
// A null operands text does more than shorten the help: runCommand then refuses every positional
// argument, as for values and bench. The help options are left out here because runCommand and
// printUsage add them.
const std::vector<Command>& commandTable() {
  static const std::vector<Command> COMMANDS = {
      {"table",
       "tricks of every declarer in every strain",
       "[FILE]...",
       {JSON_OPTION,
        {"--par", nullptr, "add par, from the game's Dealer and Vulnerable tags"},
        {"--dealer", "SEAT", "the dealer for par where the game gives none: W, N, E or S"},
        {"--vul", "VUL", "the vulnerability for par where the game gives none: None, NS, EW, All"},
        THREADS_OPTION,
        TABLE_SIZE_OPTION,
        {"--deal", "DEAL", "a deal to analyse, before the files' games", true}},
       "DEAL is a PBN Deal value, e.g. \"N:AKQ2.JT9.876.543 ...\"; FILE a PBN or LIN file,\n"
       "- for standard input. Without --deal or FILE, one deal a line is read from standard\n"
       "input.\n",
       tableCommand},
      {"values",
       "values of the cards the player to move may play",
       nullptr,
       {JSON_OPTION,
        {"--deal", "DEAL", "the deal, a PBN Deal value"},
        {"--strain", "STRAIN", "the contract's strain: S, H, D, C or NT"},
        {"--leader", "SEAT", "the opening leader: W, N, E or S"},
        {"--played", "CARDS", "the cards played so far, \"SA S2 SK\""},
        {"--batch", nullptr, "read one query a line from standard input"}},
       "--deal, --strain and --leader are required without --batch. The played cards run from\n"
       "the leader's first card across tricks. A --batch query is DEAL|STRAIN|LEADER|PLAYED.\n",
       valuesCommand},
      {"bench",
       "the fixed benchmark: times, nodes, table memory",
       nullptr,
       {{"--deals", "N", "analyse N fixed random deals (default 20, the same on every machine)"}},
       nullptr,
       benchCommand},
      {"list",
       "the games of PBN and LIN files: offsets, descriptions, players",
       "FILE...",
       {JSON_OPTION},
       "FILE is a PBN or LIN file, - for standard input.\n",
       listCommand,
       true},
      {"review",
       "the recorded play of games, card by card",
       "FILE...",
       {JSON_OPTION,
        {"--game", "N", "only game N of each file"},
        THREADS_OPTION,
        TABLE_SIZE_OPTION},
       "Replays the recorded play of every game with a contract and gives each card's value\n"
       "beside the best one its side had. FILE is a PBN or LIN file, - for standard input.\n",
       reviewCommand},
      {"annotate",
       "a PBN file with tables and par as tags",
       "FILE",
       {{"-o", "OUT", "write the annotated file to OUT, - for standard output"},
        {"--in-place", nullptr, "replace FILE once the new content is complete"},
        THREADS_OPTION,
        TABLE_SIZE_OPTION},
       "Writes FILE with [DoubleDummyTricks], [OptimumScore], [ParContract] and\n"
       "[OptimumResultTable] in every game with a valid deal. Give either -o OUT or --in-place.\n",
       annotateCommand,
       true},
  };
  return COMMANDS;
}

// Null for an unknown name. The match is exact, so case matters and abbreviations are not found.
const Command* findCommand(std::string_view name) {
  for (const Command& command : commandTable())
    if (name == command.name) return &command;
  return nullptr;
}

namespace {

// Gives "--deal DEAL" for an option with a value and "--json" for a flag.
std::string optionForm(const OptionSpec& option) {
  return option.valueName ? std::string(option.name) + ' ' + option.valueName : option.name;
}

// "[--json] [--deal DEAL]... FILE...", wrapped under its first item.
void printSynopsis(std::ostream& out, const Command& command) {
  const std::string lead = std::string("usage: tricklet-cli ") + command.name;
  std::vector<std::string> items;
  for (const OptionSpec& option : command.options)
    items.push_back('[' + optionForm(option) + ']' + (option.repeatable ? "..." : ""));
  if (command.operands) items.push_back(command.operands);
  out << lead;
  std::size_t column = lead.size();
  for (const std::string& item : items) {
    // The 1 is the blank before the item. At column 90 an item of 6 characters would end at 97,
    // beyond 96, and moves to the next line. The indent is as long as the lead, so that item
    // starts under the first one. An item too long for any line is printed whole.
    if (column + 1 + item.size() > SYNOPSIS_WIDTH) {
      out << '\n' << std::string(lead.size(), ' ');
      column = lead.size();
    }
    out << ' ' << item;
    column += 1 + item.size();
  }
  out << '\n';
}

void printToolUsage(std::ostream& out) {
  out << "usage: tricklet-cli COMMAND [OPTIONS]\n"
         "       tricklet-cli help COMMAND\n"
         "       tricklet-cli --help | --version\n\ncommands:\n";
  for (const Command& command : commandTable()) {
    std::string name = command.name;
    // resize would cut a name longer than the column; taking the larger size keeps it whole.
    name.resize(std::max(name.size(), COMMAND_NAME_WIDTH), ' ');
    out << "  " << name << ' ' << command.summary << '\n';
  }
}

// For mistakes made before a command is known, so the general usage is shown and not that of one
// command.
int toolUsageError(const CommandStreams& streams, const std::string& error) {
  streams.err << "tricklet-cli: " << error << '\n';
  printToolUsage(streams.err);
  return USAGE_ERROR;
}

}  // namespace

void printUsage(std::ostream& out, const Command& command) {
  printSynopsis(out, command);
  out << command.summary << "\n\n";
  // The rows are gathered before printing because the width of the first column depends on the
  // longest of them, the help row included.
  std::vector<std::pair<std::string, const char*>> rows;
  for (const OptionSpec& option : command.options)
    rows.emplace_back(optionForm(option), option.help);
  rows.emplace_back(std::string(HELP_SHORT_NAME) + ", " + HELP_OPTION.name, HELP_OPTION.help);
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  // With a widest form of 10 characters, "--json" is followed by 6 blanks, and the widest one by
  // 2.
  for (const auto& [form, help] : rows)
    out << "  " << form << std::string(width + 2 - form.size(), ' ') << help << '\n';
  if (command.notes) out << '\n' << command.notes;
}

// Returns the command's own status, 0 after printing help, or USAGE_ERROR whenever error was
// filled, be it by the parser, by the operand check or by the command.
int runCommand(const Command& command, const Arguments& arguments, const CommandStreams& streams) {
  // A copy, since the help options are added for the parser only and the table is shared.
  std::vector<OptionSpec> specs = command.options;
  specs.push_back(HELP_OPTION);
  specs.push_back({HELP_SHORT_NAME, nullptr, HELP_OPTION.help});
  ParsedOptions options;
  std::string error;
  int status = USAGE_ERROR;
  if (parseOptions(arguments, specs, options, error)) {
    // Checked before the command runs, so that "values --help" works without the options values
    // requires. The arguments still have to parse.
    if (options.has(HELP_OPTION.name) || options.has(HELP_SHORT_NAME)) {
      printUsage(streams.out, command);
      return 0;
    }
    if (!command.operands && !options.positional.empty())
      error = "unexpected argument '" + options.positional.front() + "'";
    else
      status = command.run(options, streams, error);
  }
  // A filled error outweighs the returned status, so a command must leave it empty for failures
  // that are not about usage and write those to err itself.
  if (error.empty()) return status;
  streams.err << "tricklet-cli " << command.name << ": " << error << '\n';
  printUsage(streams.err, command);
  return USAGE_ERROR;
}

int runTool(const Arguments& arguments, const CommandStreams& streams) {
  // Usage nobody asked for goes to err with an error status; help that was asked for goes to out
  // with status 0.
  if (arguments.empty()) {
    printToolUsage(streams.err);
    return USAGE_ERROR;
  }
  const std::string& first = arguments[0];
  if (first == HELP_OPTION.name || first == HELP_SHORT_NAME || first == "help") {
    // The count includes the word help itself: "help table" has two arguments, "help table list"
    // has three and is refused.
    if (arguments.size() > 2) return toolUsageError(streams, "help takes one command");
    if (arguments.size() == 1) {
      printToolUsage(streams.out);
      return 0;
    }
    const Command* command = findCommand(arguments[1]);
    if (!command) return toolUsageError(streams, "unknown command '" + arguments[1] + "'");
    printUsage(streams.out, *command);
    return 0;
  }
  if (first == "--version") {
    if (arguments.size() > 1) return toolUsageError(streams, "--version takes no arguments");
    streams.out << "tricklet-cli " << TRICKLET_VERSION << '\n';
    return 0;
  }
  const Command* command = findCommand(first);
  if (!command) return toolUsageError(streams, "unknown command '" + first + "'");
  // Has to happen before the command reads or writes anything. Only runTool does this; the run
  // functions below leave the streams to their caller.
  if (command->binaryStreams) useBinaryStandardStreams();
  // A file too large for the memory at hand ends the run with a message, not a crash;
  // annotate replaces a file only after the whole new content exists, so nothing is lost.
  try {
    // The first argument is the command's name, which the option parser must not see as an
    // operand.
    return runCommand(*command, Arguments(arguments.begin() + 1, arguments.end()), streams);
  } catch (const std::bad_alloc&) {
    streams.err << "tricklet-cli " << command->name << ": " << TEXT_UNKNOWN_ERROR << '\n';
    return 1;
  }
}

namespace {

// The name must be in the table, because the result of the lookup is used directly. The literals
// passed below all are. Exceptions such as bad_alloc reach the caller here, unlike in runTool.
int runNamed(const char* name, const Arguments& arguments, const CommandStreams& streams) {
  return runCommand(*findCommand(name), arguments, streams);
}

}  // namespace

int runTable(const Arguments& arguments, const CommandStreams& streams) {
  return runNamed("table", arguments, streams);
}
int runValues(const Arguments& arguments, const CommandStreams& streams) {
  return runNamed("values", arguments, streams);
}
int runBench(const Arguments& arguments, const CommandStreams& streams) {
  return runNamed("bench", arguments, streams);
}
int runList(const Arguments& arguments, const CommandStreams& streams) {
  return runNamed("list", arguments, streams);
}
int runReview(const Arguments& arguments, const CommandStreams& streams) {
  return runNamed("review", arguments, streams);
}
int runAnnotate(const Arguments& arguments, const CommandStreams& streams) {
  return runNamed("annotate", arguments, streams);
}
// Changes a copy of the streams, so the caller's set keeps its own writer. The writer only has to
// live until the call returns.
int runAnnotate(const Arguments& arguments, const CommandStreams& streams, FileWriter& writer) {
  CommandStreams writingTo = streams;
  writingTo.files = &writer;
  return runNamed("annotate", arguments, writingTo);
}

}  // namespace tricklet::cli
