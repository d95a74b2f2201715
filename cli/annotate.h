// Annotated PBN: a copy of a file in which games carry their double-dummy results as tags,
// [DoubleDummyTricks] (20 hexadecimal digits), [OptimumScore] and [ParContract] (when par is
// known) and [OptimumResultTable] with its 20 rows. Tags of these names already in a game
// are replaced where they stand (a second one of a name is removed with its line end), the
// others go after the game's last token; every other byte of the file stays as it was, and
// new lines end the way the file's first line does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/deal_analysis.h"
#include "cli/tag_locations.h"
#include "deal/par.h"

namespace tricklet::cli {

struct GameAnnotation {
  const GameLocation* location;
  TrickTable table;
  std::optional<ParResult> par;
};

// "\r\n", "\r" or "\n": the first line end of the file, "\r\n" for a file without one.
std::string lineEndOf(const std::string& bytes);

// The tag texts for one game by tag name, in the order they are added to a game.
std::vector<std::pair<std::string, std::string>> annotationTags(const GameAnnotation& game,
                                                                const std::string& lineEnd);

// bytes with every game of annotations annotated; games not listed stay as they are.
std::string annotateBytes(const std::string& bytes, const std::vector<GameAnnotation>& games);

}  // namespace tricklet::cli
