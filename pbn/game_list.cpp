/*
 * Walks a PBN file game by game and turns the summary tags of those with a Deal tag into rows for
 * a sink. A visitor stores the tags in one GameSummary that serves the whole scan; its texts
 * outlive a game, and the tag states alone tell which of them count for the current one. After
 * each walk the row is composed and delivered, then the states are reset for the next game. Any
 * failure clears the rows already delivered.
 */
#include "pbn/game_list.h"

#include <cstring>
#include <new>

#include "pbn/tag_walker.h"
#include "resources/resource_ids.h"

namespace tricklet {

namespace {

// Ties a tag name to its text. The array index also serves as SummaryTag and as index into
// tagStates, so the three orders must agree.
struct SummaryField {
  const char* tagName;
  char (GameSummary::*text)[PBN_TEXT_SIZE];
};

// In the order the tag names are compared, which is the order of GameSummary's fields.
constexpr SummaryField SUMMARY_FIELDS[SUMMARY_TAG_COUNT] = {
    {"Description", &GameSummary::description},
    {"Event", &GameSummary::event},
    {"Site", &GameSummary::site},
    {"Date", &GameSummary::date},
    {"Board", &GameSummary::board},
    {"West", &GameSummary::west},
    {"North", &GameSummary::north},
    {"East", &GameSummary::east},
    {"South", &GameSummary::south},
};

// The state is tested too, since the text may be left over from an earlier game.
bool isGiven(const GameSummary& summary, SummaryTag tag, const char* text) {
  return summary.tagStates[tag] != TagState::Absent && text[0] != '\0';
}

bool consistsOfDigits(const char* text) {
  for (; *text != '\0'; ++text)
    if (*text < '0' || *text > '9') return false;
  return true;
}

// Composes the game's description and hands the row to the sink.
bool addGameRow(const GameSummary& summary, GameRowSink& sink) {
  char description[PBN_TEXT_SIZE];
  composeGameDescription(summary, description);
  // The row borrows description and the summary's buffers, which later games overwrite, so a sink
  // must copy what it keeps.
  GameRow row{summary.position, description, {}, nullptr};
  const SummaryTag nameTags[4] = {WEST_TAG, NORTH_TAG, EAST_TAG, SOUTH_TAG};
  for (int seat = 0; seat < 4; ++seat) {
    const SummaryTag tag = nameTags[seat];
    if (summary.tagStates[tag] != TagState::Absent)
      row.names[seat] = summary.*SUMMARY_FIELDS[tag].text;
  }
  if (summary.tagStates[BOARD_TAG] != TagState::Absent) row.board = summary.board;
  return sink.addGameRow(row);
}

// Takes each game's summary tags and notes whether it has a Deal tag.
class SummaryTagVisitor final : public PbnTagVisitor {
 public:
  explicit SummaryTagVisitor(GameSummary& summary) : summary_(summary) {}

  bool visitTag(const PbnTag& tag) override {
    for (int field = 0; field < SUMMARY_TAG_COUNT; ++field) {
      const char* const tagName = SUMMARY_FIELDS[field].tagName;
      if (tag.name[0] == tagName[0] && std::strcmp(tag.name, tagName) == 0) {
        storeTagValue(summary_.tagStates[field], tag.value, summary_.*SUMMARY_FIELDS[field].text);
        break;
      }
    }
    if (std::strcmp(tag.name, "Deal") == 0) dealSeen = true;
    return true;
  }

  bool dealSeen = false;

 private:
  GameSummary& summary_;
};

}  // namespace

void beginGameSummary(GameSummary& summary, std::int32_t position) {
  // Only the states change: the texts stay for a later "#", and a Carried value counts in the next
  // game too.
  for (TagState& state : summary.tagStates)
    if (state != TagState::Carried) state = TagState::Absent;
  summary.position = position;
}

void storeTagValue(TagState& state, const char* value, char text[PBN_TEXT_SIZE]) {
  // A plain value closes the tag for this game. A Carried value from before can still be replaced,
  // and being Set then ends its carrying at the next game.
  if (state == TagState::Set) return;
  // "##Paris" stores Paris as Carried, so it also serves following games that lack the tag.
  if (value[0] == '#' && value[1] == '#') {
    state = TagState::Carried;
    std::strcpy(text, value + 2);
  } else if (value[0] == '#') {
    // "#" alone repeats the value of an earlier game; other '#' forms mean nothing here.
    if (value[1] == '\0' && state == TagState::Absent) state = TagState::Set;
  } else {
    state = TagState::Set;
    std::strcpy(text, value);
  }
}

bool isPbnDate(const char* text) {
  for (int k = 0; k < 10; ++k) {
    const bool dot = k == 4 || k == 7;
    // A short text fails here at its terminator, so nothing beyond it is read.
    if (dot ? text[k] != '.' : !((text[k] >= '0' && text[k] <= '9') || text[k] == '?'))
      return false;
  }
  return text[10] == '\0';
}

// capacity leaves out the terminator, so the buffer needs one byte more. Successive calls share
// it, and text is cut once it reaches 0.
char* appendBounded(char* end, const char* text, int& capacity) {
  while (capacity > 0 && *text != '\0') {
    *end++ = *text++;
    --capacity;
  }
  *end = '\0';
  return end;
}

// Date 1999.05.01, Site Paris, Board 7 and Event Final give "1999.05.01 Paris 7: Final". A Board
// that is not all digits is left out.
void composeGameDescription(const GameSummary& summary, char description[PBN_TEXT_SIZE]) {
  int capacity = PBN_TEXT_SIZE - 1;
  char* end = description;
  *end = '\0';
  if (summary.tagStates[DATE_TAG] != TagState::Absent && isPbnDate(summary.date)) {
    end = appendBounded(end, summary.date, capacity);
    end = appendBounded(end, " ", capacity);
  }
  if (isGiven(summary, SITE_TAG, summary.site)) {
    end = appendBounded(end, summary.site, capacity);
    end = appendBounded(end, " ", capacity);
  }
  if (isGiven(summary, BOARD_TAG, summary.board) && consistsOfDigits(summary.board)) {
    end = appendBounded(end, summary.board, capacity);
    end = appendBounded(end, ": ", capacity);
  }
  if (isGiven(summary, EVENT_TAG, summary.event))
    appendBounded(end, summary.event, capacity);
  else if (isGiven(summary, DESCRIPTION_TAG, summary.description))
    appendBounded(end, summary.description, capacity);
  else
    appendBounded(end, "(No Description)", capacity);
}

bool GameRowCollector::addGameRow(const GameRow& row) {
  try {
    // Null names and boards become empty strings, so an absent tag and an empty one look alike in
    // a kept row.
    Row kept{row.position, row.description, {}, {}};
    for (int seat = 0; seat < 4; ++seat)
      if (row.names[seat] != nullptr) kept.names[seat] = row.names[seat];
    if (row.board != nullptr) kept.board = row.board;
    rows.push_back(std::move(kept));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool scanPbnGames(PbnReader& reader, GameRowSink& sink, int& failure, std::int32_t* faultOffset) {
  if (faultOffset != nullptr) *faultOffset = -1;
  sink.clearGameRows();
  // Zeroed, so that all tags start Absent and the first game has position 0.
  GameSummary summary{};
  SummaryTagVisitor visitor(summary);
  int rowCount = 0;
  auto fail = [&](int code) {
    sink.clearGameRows();
    failure = code;
    return false;
  };
  for (;;) {
    const PbnGameEnd end = walkPbnGame(reader, visitor, failure, faultOffset);
    if (end == PbnGameEnd::Failed) return fail(failure);
    // Tested before the end of the file is, so that the last game is listed too.
    if (visitor.dealSeen) {
      if (!addGameRow(summary, sink)) return fail(ERROR_OUTOFMEMORY_CODE);
      ++rowCount;
    }
    if (end == PbnGameEnd::EndOfFile) break;
    // The walk has left the reader where the next game begins.
    beginGameSummary(summary, reader.position);
    visitor.dealSeen = false;
  }
  if (rowCount == 0) return fail(0);
  failure = 0;
  return true;
}

bool scanPbnFile(PbnReader& reader, const PathChar* path, GameRowSink& sink, int& failure) {
  if (!openPbnFile(reader, path)) {
    sink.clearGameRows();
    failure = static_cast<int>(reader.error);
    return false;
  }
  if (scanPbnGames(reader, sink, failure)) return true;
  closePbnFile(reader);
  return false;
}

int openFailureMessage(int failure) {
  switch (failure) {
    case 0:
      // Code 0 from a scan means no valid PBN; from a load, in loadFailureMessage, it means an
      // unusable deal.
      return IDS_NOT_A_PBN_FILE;
    case NOT_A_LIN_FILE:
      return IDS_NOT_A_LIN_FILE;
    case ERROR_FILE_NOT_FOUND_CODE:
    case ERROR_PATH_NOT_FOUND_CODE:
      return IDS_FILE_NOT_OPENED;
    case ERROR_NOT_ENOUGH_MEMORY_CODE:
    case ERROR_OUTOFMEMORY_CODE:
      return IDS_UNKNOWN_ERROR;
    default:
      return IDS_FILE_NOT_READ;
  }
}

int loadFailureMessage(int failure) {
  switch (failure) {
    case 0:
      return IDS_DEAL_INVALID;
    case ERROR_NOT_ENOUGH_MEMORY_CODE:
    case ERROR_OUTOFMEMORY_CODE:
      return IDS_UNKNOWN_ERROR;
    default:
      return IDS_FILE_NOT_READ;
  }
}

}  // namespace tricklet
