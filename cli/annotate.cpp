/*
 * Adds analysis results to a copy of a file's bytes by way of a list of edits. The tag texts of
 * each game are made first and matched against the tags it already has, which gives replacements,
 * removals and at most one insertion per game. All edits are then sorted and applied in a single
 * pass. Their offsets refer to the original bytes, which are never changed, so one edit cannot
 * shift another.
 */
#include "cli/annotate.h"

#include <algorithm>
#include <cstdio>

#include "cli/notation.h"

namespace tricklet::cli {

namespace {

constexpr const char* TABLE_TAG = "OptimumResultTable";
constexpr const char* TABLE_HEADER = "Declarer;Denomination\\2R;Result\\2R";
constexpr Seat PBN_DECLARER_ORDER[4] = {NORTH, SOUTH, EAST, WEST};
// Indexed by a number of tricks, 0 to 13, so one digit always holds it: 10 is 'a' and 13 is 'd'.
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Puts text in place of the bytes from start up to, not including, end. With start equal to end it
// inserts; with an empty text it deletes.
struct Edit {
  std::int32_t start;
  std::int32_t end;
  std::string text;
};

std::string tagText(const char* name, const std::string& value) {
  return std::string("[") + name + " \"" + value + "\"]";
}

// The length of the line end at offset, 0 when there is none.
std::int32_t lineEndLength(const std::string& bytes, std::int32_t offset) {
  const std::size_t at = static_cast<std::size_t>(offset);
  // Tested before the shorter ends, since the branch below would take the first "\r" of "\r\r\n"
  // for a whole line end.
  if (bytes.compare(at, 3, "\r\r\n") == 0) return 3;
  if (at < bytes.size() && bytes[at] == '\r')
    return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
  return at < bytes.size() && bytes[at] == '\n' ? 1 : 0;
}

void planGameEdits(const std::string& bytes, const GameAnnotation& game, const std::string& lineEnd,
                   std::vector<Edit>& edits) {
  std::string appended;
  for (const auto& [name, text] : annotationTags(game, lineEnd)) {
    bool placed = false;
    for (const TagLocation& tag : game.location->tags) {
      if (tag.name != name) continue;
      // A table's rows are the section after its tag.
      const std::int32_t end = name == TABLE_TAG ? tag.sectionEnd : tag.end;
      // The first tag of a name takes the new text and keeps the line end after it. A later one
      // goes together with its line end, so that no empty line stays behind.
      if (!placed)
        edits.push_back({tag.start, end, text});
      else
        edits.push_back({tag.start, end + lineEndLength(bytes, end), {}});
      placed = true;
    }
    // The line end comes before the text because the insertion point lies right after the game's
    // last token, not at the start of a line.
    if (!placed) appended += lineEnd + text;
  }
  if (!appended.empty()) edits.push_back({game.location->end, game.location->end, appended});
}

}  // namespace

std::string lineEndOf(const std::string& bytes) {
  const std::size_t at = bytes.find_first_of("\r\n");
  if (at == std::string::npos) return "\r\n";
  if (bytes[at] == '\n') return "\n";
  if (bytes.compare(at, 3, "\r\r\n") == 0) return "\r\r\n";
  return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

std::vector<std::pair<std::string, std::string>> annotationTags(const GameAnnotation& game,
                                                                const std::string& lineEnd) {
  std::vector<std::pair<std::string, std::string>> tags;
  std::string digits;
  std::string table = tagText(TABLE_TAG, TABLE_HEADER);
  for (const Seat declarer : PBN_DECLARER_ORDER)
    for (const Strain strain : STRAIN_ORDER) {
      const int tricks = game.table.tricks[declarer][strain];
      digits += HEX_DIGITS[tricks];
      char row[16];
      // Strain and tricks are right-aligned in two columns each, as \2R in the header declares, so
      // 9 tricks are written as " 9".
      std::snprintf(row, sizeof row, "%c %2s %2d", seatLetter(declarer), strainName(strain),
                    tricks);
      table += lineEnd + row;
    }
  tags.emplace_back("DoubleDummyTricks", tagText("DoubleDummyTricks", digits));
  if (game.par) {
    tags.emplace_back("OptimumScore", tagText("OptimumScore", optimumScoreText(*game.par)));
    tags.emplace_back("ParContract", tagText("ParContract", parContractText(*game.par)));
  }
  tags.emplace_back(TABLE_TAG, table);
  return tags;
}

std::string annotateBytes(const std::string& bytes, const std::vector<GameAnnotation>& games) {
  const std::string lineEnd = lineEndOf(bytes);
  std::vector<Edit> edits;
  for (const GameAnnotation& game : games) planGameEdits(bytes, game, lineEnd, edits);
  // The pass below needs ascending offsets, whatever order the games and tags came in. Edits with
  // the same start keep the order in which they were planned.
  std::stable_sort(edits.begin(), edits.end(),
                   [](const Edit& a, const Edit& b) { return a.start < b.start; });
  std::string annotated;
  annotated.reserve(bytes.size() + edits.size() * 64);
  std::size_t copied = 0;
  // copied is the first original byte not yet dealt with: for an edit of 10 to 25, the bytes up to
  // 9 are copied, the text is added and copying resumes at 25. Edits must not overlap, or the
  // unsigned subtraction would wrap.
  for (const Edit& edit : edits) {
    annotated.append(bytes, copied, static_cast<std::size_t>(edit.start) - copied);
    annotated += edit.text;
    copied = static_cast<std::size_t>(edit.end);
  }
  annotated.append(bytes, copied, std::string::npos);
  return annotated;
}

}  // namespace tricklet::cli
