// Where the tags of one PBN game stand in its file, byte for byte, so that a file can be
// rewritten around them: each tag's value and offsets, the end of the section that follows
// it (the rows of a table, the cards of a play section) and the end of the game's last token.
// Offsets are those of the PBN reader, so they agree with the game list's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pbn/pbn_reader.h"

namespace tricklet::cli {

struct TagLocation {
  std::string name;
  std::string value;        // as in the file: 8-bit, escapes resolved, cut to 255 bytes
  std::int32_t start;       // its '['
  std::int32_t end;         // just after its ']'
  std::int32_t sectionEnd;  // just after the last token before the next tag; end when none
};

struct GameLocation {
  std::vector<TagLocation> tags;
  std::int32_t end = 0;  // just after the game's last token
};

// Reads the game that begins at offset up to its empty line or the end of the file. False
// with failure 0 for a tag without name, value or closing bracket, else the read error code.
bool locateGameTags(PbnReader& reader, std::int32_t offset, GameLocation& game, int& failure);

// The first tag of that name (names are case-sensitive), or null.
const TagLocation* findTag(const GameLocation& game, const char* name);

}  // namespace tricklet::cli
