// The records the tool prints with --json, one builder each: the one definition of their
// fields, for the commands and for whatever else must give exactly the same objects (the
// Python bindings). Each returns one JSON object, without a line end.
#pragma once

#include <string>
#include <vector>

#include "cli/deal_analysis.h"
#include "cli/game_review.h"
#include "cli/game_source.h"
#include "deal/par.h"
#include "engine/search_types.h"

namespace tricklet::cli {

// JSON lists seats clockwise from North.
constexpr Seat JSON_SEAT_ORDER[4] = {NORTH, EAST, SOUTH, WEST};

// table: {"file","game","board"} for a game of a file (fromFile), then {"deal","tricks"},
// and with withPar "par": {"score","contracts"}, or null when par is not known.
std::string tableJson(const GameInput& game, bool fromFile, const TrickTable& table, bool withPar);

// table's "tricks": {"N":{"NT":5,"S":2,...},"E":{...},"S":{...},"W":{...}}, the strains given.
std::string tricksJson(const TrickTable& table, StrainSet strains = ALL_STRAINS);

// table's "par": {"score":-420,"contracts":["4S E","4S W"]}.
std::string parJson(const ParResult& par);

// values: {"toMove":"E","values":{"SK":0,...}}, the cards in the order given.
std::string valuesJson(Seat toMove, const std::vector<CardValue>& values);

// review: {"file","game","contract","declarer","ddTricks","tricks","cards","lost"}.
std::string reviewJson(const GameInput& game, const Review& review);

}  // namespace tricklet::cli
