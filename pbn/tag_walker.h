// The one walk over the tokens of a PBN game that every reader of its tags shares: the game
// list's scan, the loading of a game and the tool's tag locations. A game is the run of tokens
// up to an empty line or the end of the file; each tag is handed over whole, with its offsets,
// and every other token with the offset just after it.
#pragma once

#include <cstdint>

#include "pbn/pbn_reader.h"
#include "pbn/pbn_tokenizer.h"

namespace tricklet {

struct PbnTag {
  const char* name;
  const char* value;   // 8-bit, escapes resolved, cut to 255 bytes
  std::int32_t start;  // its '['
  std::int32_t end;    // just after its ']'
};

class PbnTagVisitor {
 public:
  // False when the game cannot be used, which ends the walk.
  virtual bool visitTag(const PbnTag& tag) = 0;
  // A token outside the tags: a play section's cards, a table's rows, annotations.
  virtual void visitToken(PbnTokenKind kind, const char* text, std::int32_t end) {
    static_cast<void>(kind), static_cast<void>(text), static_cast<void>(end);
  }

 protected:
  ~PbnTagVisitor() = default;
};

enum class PbnGameEnd {
  BlankLine,  // the game's empty line was read; the next game begins at the reader's position
  EndOfFile,
  Failed,  // a tag without name, value or closing bracket, a tag the visitor refused, or a read
           // failure
};

// Walks the game at the reader's position. On Failed, failure is the reader's error code, 0
// when the text itself is at fault; for a tag without name, value or closing bracket,
// faultStart (when given) is then the offset of its '['.
PbnGameEnd walkPbnGame(PbnReader& reader, PbnTagVisitor& visitor, int& failure,
                       std::int32_t* faultStart = nullptr);

}  // namespace tricklet
