// tricklet-cli annotate: a copy of a PBN file whose games carry their double-dummy tables
// and par as tags, written to a file, to standard output, or over the file itself once the
// whole new content is safely on the disk.
#include <iostream>
#include <memory>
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
#include "platform/console.h"

namespace tricklet::cli {

namespace {

constexpr const char* ANNOTATE_USAGE =
    "usage: tricklet-cli annotate FILE (-o OUT | --in-place) [-j N] [--tt-mb N]\n"
    "  Writes FILE with [DoubleDummyTricks], [OptimumScore], [ParContract] and\n"
    "  [OptimumResultTable] in every game with a valid deal; -o - writes to standard output,\n"
    "  --in-place replaces FILE once the new content is complete.\n";

int usageError(const CommandStreams& streams, const std::string& error) {
  streams.err << "tricklet-cli annotate: " << error << '\n' << ANNOTATE_USAGE;
  return 2;
}

}  // namespace

int runAnnotate(const Arguments& arguments, const CommandStreams& streams, FileWriter& writer) {
  std::vector<OptionSpec> specs = {{"-o", true}, {"--in-place", false}};
  addBatchOptionSpecs(specs);
  ParsedOptions options;
  BatchSettings settings;
  std::string error;
  if (!parseOptions(arguments, specs, options, error) ||
      !readBatchSettings(options, settings, error))
    return usageError(streams, error);
  if (options.positional.size() != 1) return usageError(streams, "give exactly one FILE");
  const std::string& file = options.positional.front();
  const bool inPlace = options.has("--in-place");
  if (inPlace == options.has("-o")) return usageError(streams, "give either -o OUT or --in-place");
  if (inPlace && file == "-") return usageError(streams, "standard input cannot be replaced");
  const std::string output = inPlace ? file : options.value("-o");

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

  std::vector<std::optional<GameAnnotation>> annotations(games.size());
  AnalysisPool pool(settings.workers, settings.tableMegabytes);
  const bool failed = runBatch(
      games.size(), settings.workers,
      [&](std::size_t item, int worker) {
        const GameInput& game = games[item];
        BatchItemResult result;
        GameAnnotation annotation{&game.location, {}, std::nullopt};
        if (game.error.empty() && !pool.trickTable(worker, game.deal.owners, annotation.table))
          result.err = "out of memory analysing the deal";
        else if (!game.error.empty())
          result.err = game.error;
        if (!result.err.empty()) {
          result.err = "tricklet-cli annotate: " + gamePlace(game) + ": " + result.err + "\n";
          result.failed = true;
          return result;
        }
        if (annotation.table.cardsPerHand == 13 && game.dealer != NO_SEAT && game.vulnerability)
          annotation.par = computePar(annotation.table.tricks, game.dealer, *game.vulnerability);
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
    std::string reason;
    if (!replaceFileContents(writer, pathFromArgument(output.c_str()), content, reason,
                             inPlace ? &bytes : nullptr)) {
      streams.err << "tricklet-cli annotate: " << printable(output) << ": " << reason
                  << "; nothing was changed\n";
      return 1;
    }
  }
  return finishOutput(streams, "annotate", failed ? 1 : 0);
}

int runAnnotate(const Arguments& arguments, const CommandStreams& streams) {
  SystemFileWriter writer;
  return runAnnotate(arguments, streams, writer);
}

int annotateCommand(const Arguments& arguments) {
  useBinaryStandardStreams();
  return runAnnotate(arguments, {std::cin, std::cout, std::cerr, standardErrorIsTerminal()});
}

}  // namespace tricklet::cli
