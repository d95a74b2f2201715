#include "cli/json_records.h"

#include <sstream>

#include "cli/json.h"
#include "cli/notation.h"

namespace tricklet::cli {

namespace {

// JSON lists seats clockwise from North.
constexpr Seat JSON_SEAT_ORDER[4] = {NORTH, EAST, SOUTH, WEST};

}  // namespace

std::string tricksJson(const TrickTable& table, StrainSet strains) {
  std::string json = "{";
  for (const Seat declarer : JSON_SEAT_ORDER) {
    if (declarer != JSON_SEAT_ORDER[0]) json += ',';
    json += '"';
    json += seatLetter(declarer);
    json += "\":{";
    bool first = true;
    for (const Strain strain : STRAIN_ORDER) {
      if (!(strains & strainBit(strain))) continue;
      if (!first) json += ',';
      first = false;
      json += '"' + std::string(strainName(strain)) +
              "\":" + std::to_string(table.tricks[declarer][strain]);
    }
    json += '}';
  }
  return json + '}';
}

std::string parJson(const ParResult& par) {
  std::string json = "{\"score\":" + std::to_string(par.score) + ",\"contracts\":[";
  for (std::size_t i = 0; i < par.contracts.size(); ++i) {
    if (i > 0) json += ',';
    json +=
        jsonString(contractText(par.contracts[i]) + " " + seatLetter(par.contracts[i].declarer));
  }
  return json + "]}";
}

std::string tableJson(const GameInput& game, bool fromFile, const TrickTable& table,
                      const std::string& par) {
  std::ostringstream out;
  JsonObjectWriter object(out);
  if (fromFile) {
    object.text("file", game.file).number("game", game.game);
    if (game.board)
      object.text("board", *game.board);
    else
      object.raw("board", "null");
  }
  object.text("deal", game.dealText).raw("tricks", tricksJson(table));
  if (!par.empty()) object.raw("par", par);
  object.close();
  return out.str();
}

std::string valuesJson(Seat toMove, const std::vector<CardValue>& values) {
  std::string json = "{\"toMove\":\"" + std::string(1, seatLetter(toMove)) + "\",\"values\":{";
  for (std::size_t at = 0; at < values.size(); ++at)
    json +=
        (at ? ",\"" : "\"") + cardName(values[at].card) + "\":" + std::to_string(values[at].tricks);
  return json + "}}";
}

std::string reviewJson(const GameInput& game, const Review& review) {
  std::ostringstream cards;
  cards << '[';
  for (const ReviewedCard& card : review.cards) {
    if (&card != &review.cards.front()) cards << ',';
    cards << "{\"trick\":" << card.trick << ",\"seat\":\"" << seatLetter(card.seat)
          << "\",\"card\":\"" << cardName(card.card) << "\",\"value\":" << card.value
          << ",\"best\":" << card.best << ",\"cost\":" << card.best - card.value << '}';
  }
  cards << ']';
  std::string lost = "{";
  for (Seat seat : JSON_SEAT_ORDER)
    lost += std::string(lost.size() > 1 ? "," : "") + '"' + seatLetter(seat) +
            "\":" + std::to_string(review.lost[seat]);
  lost += '}';
  std::ostringstream out;
  JsonObjectWriter object(out);
  object.text("file", game.file).number("game", game.game);
  object.text("contract", contractName(game.deal));
  object.text("declarer", std::string(1, seatLetter(game.deal.declarer)));
  object.number("ddTricks", review.ddTricks);
  if (review.tricks >= 0)
    object.number("tricks", review.tricks);
  else
    object.raw("tricks", "null");
  object.raw("cards", cards.str()).raw("lost", lost);
  object.close();
  return out.str();
}

}  // namespace tricklet::cli
