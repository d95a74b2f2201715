/*
 * Assembles the JSON objects for trick tables, par results, card values and game reviews, each in
 * a JsonWriter of its own. writeTricks and writePar only fill an object the caller has opened and
 * must end, so tableJson can nest the same members that tricksJson and parJson return as whole
 * objects. Seats and strains are written in fixed orders, which keeps the member order the same
 * from record to record.
 */
#include "cli/json_records.h"

#include "cli/json.h"
#include "cli/notation.h"

namespace tricklet::cli {

namespace {

std::string seatKey(Seat seat) { return std::string(1, seatLetter(seat)); }

// The members of the tricks object, in the object the caller has begun.
void writeTricks(JsonWriter& json, const TrickTable& table, StrainSet strains) {
  for (const Seat declarer : JSON_SEAT_ORDER) {
    json.beginObject(seatKey(declarer));
    // Strains outside the set are left out, not written as null; with an empty set each seat still
    // gets its object, as "N":{}.
    for (const Strain strain : STRAIN_ORDER)
      if (strains & strainBit(strain))
        json.number(strainName(strain), table.tricks[declarer][strain]);
    json.endObject();
  }
}

// The members of the par object, in the object the caller has begun.
void writePar(JsonWriter& json, const ParResult& par) {
  json.number("score", par.score).beginArray("contracts");
  // The declarer's letter follows the contract after a space, as in "4S E". With no contracts the
  // array is written empty.
  for (const ParContract& contract : par.contracts)
    json.text(contractText(contract) + " " + seatLetter(contract.declarer));
  json.endArray();
}

}  // namespace

std::string tableJson(const GameInput& game, bool fromFile, const TrickTable& table, bool withPar) {
  JsonWriter json;
  json.beginObject();
  if (fromFile) {
    json.text("file", game.file).number("game", game.game);
    if (game.board)
      json.text("board", *game.board);
    else
      json.null("board");
  }
  json.text("deal", game.dealText).beginObject("tricks");
  writeTricks(json, table, ALL_STRAINS);
  json.endObject();
  if (withPar) {
    // A par that was asked for but cannot be given is written as null, while without withPar the
    // member is absent, so a reader can tell the two apart.
    if (const std::optional<ParResult> par = gamePar(game, table)) {
      json.beginObject("par");
      writePar(json, *par);
      json.endObject();
    } else {
      json.null("par");
    }
  }
  // json() refers to the local writer's string; returning by value copies it before the writer is
  // destroyed.
  return json.endObject().json();
}

std::string tricksJson(const TrickTable& table, StrainSet strains) {
  JsonWriter json;
  writeTricks(json.beginObject(), table, strains);
  return json.endObject().json();
}

std::string parJson(const ParResult& par) {
  JsonWriter json;
  writePar(json.beginObject(), par);
  return json.endObject().json();
}

std::string valuesJson(Seat toMove, const std::vector<CardValue>& values) {
  JsonWriter json;
  json.beginObject().text("toMove", seatKey(toMove)).beginObject("values");
  for (const CardValue& value : values) json.number(cardName(value.card), value.tricks);
  return json.endObject().endObject().json();
}

std::string reviewJson(const GameInput& game, const Review& review) {
  JsonWriter json;
  json.beginObject().text("file", game.file).number("game", game.game);
  json.text("contract", contractName(game.deal));
  json.text("declarer", seatKey(game.deal.declarer));
  json.number("ddTricks", review.ddTricks);
  // A negative count means there is no result to report, and it must not reach the output as a
  // number.
  if (review.tricks >= 0)
    json.number("tricks", review.tricks);
  else
    json.null("tricks");
  // "claimCost": the tricks the claim gave away (negative: took) against best play.
  if (review.claimDdTricks >= 0)
    json.number("claim", review.tricks).number("claimCost", review.claimDdTricks - review.tricks);
  json.beginArray("cards");
  for (const ReviewedCard& card : review.cards) {
    json.beginObject().number("trick", card.trick).text("seat", seatKey(card.seat));
    json.text("card", cardName(card.card)).number("value", card.value).number("best", card.best);
    // The cost is what the card gave up against the best choice: best 9 and value 8 give 1.
    json.number("cost", card.best - card.value).endObject();
  }
  json.endArray().beginObject("lost");
  for (Seat seat : JSON_SEAT_ORDER) json.number(seatKey(seat), review.lost[seat]);
  return json.endObject().endObject().json();
}

}  // namespace tricklet::cli
