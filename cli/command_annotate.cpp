// tricklet-cli annotate: a copy of a PBN file whose games carry their double-dummy tables
// and par as tags, written to a file, to standard output, or over the file itself once the
// whole new content is safely on the disk.
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "cli/analysis_pool.h"
#include "cli/annotate.h"
#include "cli/batch_runner.h"
#include "cli/checked_output.h"
#include "cli/commands.h"
#include "cli/game_source.h"
#include "cli/options.h"
#include "cli/replace_file.h"
#include "cli/terminal_text.h"

namespace tricklet::cli {

// The order of steps matters: the options are checked first, then the target, then the source is
// read and analysed, and the new content is written last. A game that fails does not stop the run.
// It gets no annotation, the others are still written, and the status becomes 1.
int annotateCommand(const ParsedOptions& options, const CommandStreams& streams,
                    std::string& usageError) {
  BatchSettings settings;
  if (!readBatchSettings(options, settings, usageError)) return USAGE_ERROR;
  const bool inPlace = options.has("--in-place");
  // The two flags are equal when both or neither were given, and both cases are refused. The chain
  // keeps only the first complaint, and runCommand prints it with the command's help.
  if (options.positional.size() != 1)
    usageError = "give exactly one FILE";
  else if (inPlace == options.has("-o"))
    usageError = "give either -o OUT or --in-place";
  else if (inPlace && options.positional.front() == "-")
    usageError = "standard input cannot be replaced";
  if (!usageError.empty()) return USAGE_ERROR;
  const std::string& file = options.positional.front();
  const std::string output = inPlace ? file : options.value("-o");

  std::string error;
  // Refused before the analysis rather than after it.
  if (output != "-" && !mayReplace(pathFromArgument(output.c_str()), error)) {
    streams.err << "tricklet-cli annotate: " << printable(output) << ": " << error
                << "; nothing was changed\n";
    return 1;
  }

  std::string bytes;
  std::vector<GameInput> games;
  if (!readSourceBytes(file, streams.in, bytes, error) ||
      !readPbnGames(file, bytes, {}, games, error)) {
    streams.err << "tricklet-cli annotate: " << printable(file) << ": " << error << '\n';
    return 1;
  }

  // One slot a game, indexed by its place in the file, so the order holds whichever worker
  // finishes first and no two items write the same slot. A slot left empty marks a game that
  // failed.
  std::vector<std::optional<GameAnnotation>> annotations(games.size());
  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  const bool failed = runBatch(
      games.size(), settings.workers,
      [&](std::size_t item, int worker) {
        const GameInput& game = games[item];
        BatchItemResult result;
        // The annotation points at the location inside games, so games must not change until
        // annotateBytes is done.
        GameAnnotation annotation{&game.location, {}, std::nullopt};
        // A game that came with an error is never handed to the pool.
        if (game.error.empty() && !pool.trickTable(worker, game.deal.owners, annotation.table))
          result.err = DEAL_OUT_OF_MEMORY;
        else if (!game.error.empty())
          result.err = game.error;
        if (!result.err.empty()) {
          result.err = "tricklet-cli annotate: " + gamePlace(game) + ": " + result.err + "\n";
          result.failed = true;
          return result;
        }
        // Par is worked out from the table, so this has to follow the test that the table was
        // solved.
        annotation.par = gamePar(game, annotation.table);
        annotations[item] = annotation;
        return result;
      },
      streams.out, streams.err, streams.showProgress);

  std::vector<GameAnnotation> annotated;
  for (const auto& annotation : annotations)
    if (annotation) annotated.push_back(*annotation);
  const std::string content = annotateBytes(bytes, annotated);
  if (output == "-") {
    streams.out.write(content.data(), static_cast<std::streamsize>(content.size()));
  } else {
    SystemFileWriter systemWriter;
    // A writer supplied by the caller takes the place of the system one; the runAnnotate overload
    // with a FileWriter uses this.
    FileWriter& writer = streams.files ? *streams.files : systemWriter;
    std::string reason;
    // The bytes read earlier go along only with --in-place, where the target is the file they came
    // from.
    if (!replaceFileContents(writer, pathFromArgument(output.c_str()), content, reason,
                             inPlace ? &bytes : nullptr)) {
      streams.err << "tricklet-cli annotate: " << printable(output) << ": " << reason
                  << "; nothing was changed\n";
      return 1;
    }
  }
  return finishOutput(streams, "annotate", failed ? 1 : 0);
}

}  // namespace tricklet::cli
