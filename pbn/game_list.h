// The game list of a PBN file: one scan from start to end that finds every game with a Deal
// tag, composes its short description from the Date, Site, Board, Event and Description tags,
// takes the four player names, and hands each game as a row, with the byte offset at which
// the game begins, to a sink (the Load Deal dialog's list view, or rows kept in memory).
// The scan tests only the tag structure; the deal itself is tested when a game is loaded.
// A tag value written with a "##" prefix carries on to the following games, and "#" repeats
// the value of an earlier game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pbn/pbn_reader.h"
#include "pbn/pbn_tokenizer.h"

namespace tricklet {

enum class TagState : std::uint8_t { Absent = 0, Set = 1, Carried = 255 };

// The texts of the tags in the order of GameSummary's fields.
enum SummaryTag {
  DESCRIPTION_TAG,
  EVENT_TAG,
  SITE_TAG,
  DATE_TAG,
  BOARD_TAG,
  WEST_TAG,
  NORTH_TAG,
  EAST_TAG,
  SOUTH_TAG,
  SUMMARY_TAG_COUNT
};

// The texts of one game while a file is scanned; not cleared between games.
struct GameSummary {
  std::int32_t position;  // offset of the game's first byte
  char description[PBN_TEXT_SIZE];
  char event[PBN_TEXT_SIZE];
  char site[PBN_TEXT_SIZE];
  char date[PBN_TEXT_SIZE];
  char board[PBN_TEXT_SIZE];
  char west[PBN_TEXT_SIZE];
  char north[PBN_TEXT_SIZE];
  char east[PBN_TEXT_SIZE];
  char south[PBN_TEXT_SIZE];
  TagState tagStates[SUMMARY_TAG_COUNT];
};

// Starts the next game at position: every state that is not Carried becomes Absent.
void beginGameSummary(GameSummary& summary, std::int32_t position);

// Stores a tag's value unless the tag already has one in this game.
void storeTagValue(TagState& state, const char* value, char text[PBN_TEXT_SIZE]);

// dddd.dd.dd, each d a digit or '?'.
bool isPbnDate(const char* text);

// Appends text at end while capacity lasts, zero-terminates, and returns the new end.
char* appendBounded(char* end, const char* text, int& capacity);

// "Date Site Board: Event" (or the description, or "(No Description)"), cut to 255 bytes.
void composeGameDescription(const GameSummary& summary, char description[PBN_TEXT_SIZE]);

// One game of the list; texts are the file's 8-bit bytes (Windows-1252 in practice).
struct GameRow {
  std::int32_t position;
  const char* description;
  const char* names[4];  // West, North, East, South; null when the game has no such tag
  const char* board;     // the Board tag as written; null without one
};

class GameRowSink {
 public:
  // False when the row could not be kept, which fails the scan with code 14.
  virtual bool addGameRow(const GameRow& row) = 0;
  // Called before a scan and after a failed one: the rows delivered so far are void.
  virtual void clearGameRows() = 0;

 protected:
  ~GameRowSink() = default;
};

// Rows kept in memory, in file order.
class GameRowCollector final : public GameRowSink {
 public:
  struct Row {
    std::int32_t position;
    std::string description;
    std::string names[4];
    std::string board;
  };
  bool addGameRow(const GameRow& row) override;
  void clearGameRows() override { rows.clear(); }
  std::vector<Row> rows;
};

// Scans the reader's file from its current position (a freshly started reader), delivering a row
// per game with a Deal tag. Returns false with failure 0 for a file that is not valid PBN (no such
// game, or a tag without name, value or closing bracket), 14 for a refused row or the position
// limit, or the read failure's system code. For a tag without name, value or closing
// bracket, faultOffset (when given) receives the offset of its '['; otherwise -1.
bool scanPbnGames(PbnReader& reader, GameRowSink& sink, int& failure,
                  std::int32_t* faultOffset = nullptr);

// Opens path (closing any open file) and scans it; after a failure no file is open. After
// success the file stays open so that its games can be loaded.
bool scanPbnFile(PbnReader& reader, const PathChar* path, GameRowSink& sink, int& failure);

// The failure of a LIN file that holds no deal (the system's codes are never negative).
constexpr int NOT_A_LIN_FILE = -1;

// The string numbers of the messages for the failure codes of a scan and of a game's load.
int openFailureMessage(int failure);
int loadFailureMessage(int failure);

}  // namespace tricklet
