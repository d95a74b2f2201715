// One game of a PBN file as the program needs it: the deal from the Deal tag, the contract
// from the Declarer and Contract tags, and the recorded play from the Play tag and the play
// section after it. Reading a game (loadPbnGame) is separate from installing it, so that the
// command-line tool can read games without a window or a worker.
#pragma once

#include <cstdint>
#include <string>

#include "deal/cards.h"
#include "deal/deal_fault.h"
#include "deal/par.h"
#include "pbn/pbn_tokenizer.h"

namespace tricklet {

struct PbnReader;

// The tags that name a loaded game and its players, as the file writes them (8-bit bytes,
// Windows-1252 in practice); empty when the game has no such tag. The first of each counts.
struct GameFacts {
  std::string board;
  std::string players[4];  // West, North, East, South
  std::string dealer;
  std::string vulnerable;
  std::string contract;
};

// What one PBN game gives the program.
struct RecordedDeal {
  CardOwners owners;
  int handSize;        // 1..13
  Seat declarer;       // -1 without a usable contract
  Strain strain;       // 0 without a usable contract
  int level;           // 1..7; 0 without a level, for a partial deal and without a contract
  CardIndex play[52];  // in order of play when a contract is known, else in column order
  GameFacts facts;
};

// The tags whose value "#" stands for the value of the nearest earlier game that gave one.
enum CopiedTag {
  COPIED_DEAL,
  COPIED_DEALER,
  COPIED_VULNERABLE,
  COPIED_BOARD,
  COPIED_DECLARER,
  COPIED_CONTRACT,
  COPIED_TAG_COUNT
};

// What a "#" of each of those tags copies; nothing for a tag no earlier game gave.
struct EarlierTagValues {
  bool given[COPIED_TAG_COUNT] = {};
  char text[COPIED_TAG_COUNT][PBN_TEXT_SIZE];
};

// Takes the values of the games from offset from up to the game that begins at to; a game's
// first value of a tag counts, and "#" gives nothing new. False with the reader's error code
// when reading fails or a tag is malformed (0).
bool noteEarlierTagValues(PbnReader& reader, std::int32_t from, std::int32_t to,
                          EarlierTagValues& values, int& failure);

// value itself, or the earlier value when value is "#" and an earlier game gave one.
const char* resolveCopy(const EarlierTagValues& earlier, CopiedTag tag, const char* value);

// Reads the game that begins at offset of the reader's open file, "#" values taken from
// earlier. On failure deal is untouched and failure is 0 when the game's text is unusable,
// else the reader's error code.
bool loadPbnGame(PbnReader& reader, int offset, const EarlierTagValues& earlier, RecordedDeal& deal,
                 int& failure);

// The same, with the earlier values found by reading the file from its start.
bool loadPbnGame(PbnReader& reader, int offset, RecordedDeal& deal, int& failure);

// The Deal value: a seat letter, ':' and four hands clockwise from that seat, '.' between
// the suits, one hand of a full deal may be '-'. Returns the cards per hand (1..13), or 0
// with owners all -1 when the text is not a valid deal, and then fault says why.
int parsePbnDeal(const char* text, CardOwners& owners, DealFault& fault);
int parsePbnDeal(const char* text, CardOwners& owners);

// The seat a game's Dealer tag names; NO_SEAT when it names none.
Seat dealerOf(const GameFacts& facts);

// The vulnerability a game's Vulnerable tag names; false when it names none.
bool vulnerabilityOf(const GameFacts& facts, Vulnerability& vulnerability);

// A word of the play section: a suit letter and a rank letter; -1 for anything else.
CardIndex parsePbnCard(const char* word);

// W, N, E, S in either case; -1 for any other character.
Seat seatFromLetter(char letter);

// The Contract value: an optional level 1..7, a strain (a suit letter or NT) and, after a
// level, an optional X or XX. Returns the strain, or -1 for anything else (Pass included).
Strain parsePbnContract(const char* text);

// The play section stands in seat columns (column c is seat firstColumnSeat + c) whoever led;
// rewrites every trick into order of play, leader first, up to the first trick whose lead is
// missing.
void arrangeRecordedPlay(Seat openingLeader, CardIndex play[52], Seat firstColumnSeat,
                         Strain trump);

}  // namespace tricklet
