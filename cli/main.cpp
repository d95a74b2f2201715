// tricklet-cli: the analysis core from the command line, for whole files and scripts.
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/console.h"

namespace {

using tricklet::cli::Arguments;

struct Command {
  const char* name;
  int (*run)(const Arguments& arguments);
  const char* summary;
};

const Command COMMANDS[] = {
    {"table", tricklet::cli::tableCommand, "tricks of every declarer in every strain"},
    {"values", tricklet::cli::valuesCommand, "values of the cards the player to move may play"},
    {"bench", tricklet::cli::benchCommand, "the fixed benchmark: times, nodes, table memory"},
    {"list", tricklet::cli::listCommand, "the games of PBN files: offsets, descriptions, players"},
    {"review", tricklet::cli::reviewCommand, "the recorded play of games, card by card"},
    {"annotate", tricklet::cli::annotateCommand, "a PBN file with tables and par as tags"},
    {nullptr, nullptr, nullptr},
};

int usage() {
  std::fputs("usage: tricklet-cli COMMAND [OPTIONS]\n\ncommands:\n", stderr);
  for (const Command& command : COMMANDS)
    if (command.name) std::fprintf(stderr, "  %-10s %s\n", command.name, command.summary);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  tricklet::useUtf8Console();
  const std::vector<std::string> arguments = tricklet::utf8Arguments(argc, argv);
  if (arguments.empty()) return usage();
  for (const Command& command : COMMANDS)
    if (command.name && arguments[0] == command.name) {
      // A file too large for the memory at hand ends the run with a message, not a crash;
      // annotate replaces a file only after the whole new content exists, so nothing is lost.
      try {
        return command.run(Arguments(arguments.begin() + 1, arguments.end()));
      } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tricklet-cli %s: Unknown Error; possibly out of memory.\n",
                     arguments[0].c_str());
        return 1;
      }
    }
  std::fprintf(stderr, "tricklet-cli: unknown command '%s'\n", arguments[0].c_str());
  return usage();
}
