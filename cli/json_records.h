// The records the tool prints with --json, one builder each: the one definition of their
// fields, which the Python module decodes too. Each returns one JSON value, no line end.
#pragma once

#include <string>
#include <vector>

#include "cli/deal_analysis.h"
#include "cli/game_review.h"
#include "cli/game_source.h"
#include "cli/par.h"

namespace tricklet::cli {

// {"N":{"NT":5,"S":2,...},"E":{...},"S":{...},"W":{...}}, only the strains given.
std::string tricksJson(const TrickTable& table, StrainSet strains = ALL_STRAINS);

// {"score":-420,"contracts":["4S E","4S W"]}
std::string parJson(const ParResult& par);

// table: {"file","game","board","deal","tricks","par"}; file, game and board for a game of a
// file only; par is a JSON value, or empty to leave the member out.
std::string tableJson(const GameInput& game, bool fromFile, const TrickTable& table,
                      const std::string& par);

// values: {"toMove":"E","values":{"SK":0,...}}
std::string valuesJson(Seat toMove, const std::vector<CardValue>& values);

// review: {"file","game","contract","declarer","ddTricks","tricks","cards","lost"}
std::string reviewJson(const GameInput& game, const Review& review);

}  // namespace tricklet::cli
