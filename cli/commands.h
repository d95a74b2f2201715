// The commands of tricklet-cli. Each takes the arguments after its name and returns the
// process exit status: 0 success, 1 when anything failed, 2 for a usage error.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tricklet {
class FileWriter;
}

namespace tricklet::cli {

using Arguments = std::vector<std::string>;

// Where a command reads its input and writes its results and messages; tests pass strings.
struct CommandStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool showProgress = false;  // a progress line on err while a batch runs
};

// table: the trick table of every deal; values: the values of the playable cards of a
// position; bench: the fixed benchmark. The one-argument forms use the standard streams.
int runTable(const Arguments& arguments, const CommandStreams& streams);
int runValues(const Arguments& arguments, const CommandStreams& streams);
int runBench(const Arguments& arguments, const CommandStreams& streams);
int tableCommand(const Arguments& arguments);
int valuesCommand(const Arguments& arguments);
int benchCommand(const Arguments& arguments);

// list: the games of PBN files with their offsets, descriptions and player names.
int runList(const Arguments& arguments, const CommandStreams& streams);
int listCommand(const Arguments& arguments);

// annotate: a copy of a PBN file with double-dummy tables and par as tags; review: the
// recorded play of games checked card by card. The FileWriter form lets tests make writing
// fail.
int runAnnotate(const Arguments& arguments, const CommandStreams& streams);
int runAnnotate(const Arguments& arguments, const CommandStreams& streams, FileWriter& writer);
int runReview(const Arguments& arguments, const CommandStreams& streams);
int annotateCommand(const Arguments& arguments);
int reviewCommand(const Arguments& arguments);

}  // namespace tricklet::cli
