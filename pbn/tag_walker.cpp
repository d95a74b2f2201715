/*
 * Pulls tokens from nextToken until an empty line, the end of the input or a failure. A '[' starts
 * a name, value and ']' that are gathered into one PbnTag for the visitor; other tokens pass on
 * singly.
 */
#include "pbn/tag_walker.h"

namespace tricklet {

PbnGameEnd walkPbnGame(PbnReader& reader, PbnTagVisitor& visitor, int& failure,
                       std::int32_t* faultStart) {
  char name[PBN_TEXT_SIZE];
  char value[PBN_TEXT_SIZE];
  // A failed read, even inside a tag, reports its code rather than a fault of the text.
  auto fail = [&] {
    failure = static_cast<int>(reader.error);
    return PbnGameEnd::Failed;
  };
  for (;;) {
    const PbnTokenKind kind = nextToken(reader, value);
    switch (kind) {
      case PbnTokenKind::EndOfInput:
        if (reader.error != 0) return fail();
        return PbnGameEnd::EndOfFile;
      case PbnTokenKind::BlankLine:
        return PbnGameEnd::BlankLine;
      case PbnTokenKind::OpenBracket: {
        // tokenEnd is just after the '[': when that is 11, the bracket is at 10.
        const std::int32_t start = reader.tokenEnd - 1;
        char closing[PBN_TEXT_SIZE];
        if (nextToken(reader, name) != PbnTokenKind::Symbol ||
            nextToken(reader, value) != PbnTokenKind::String ||
            nextToken(reader, closing) != PbnTokenKind::CloseBracket) {
          if (faultStart != nullptr) *faultStart = start;
          return fail();
        }
        // name and value point into this walk's buffers, which later tokens overwrite, so a
        // visitor must copy what it keeps.
        if (!visitor.visitTag({name, value, start, reader.tokenEnd})) return fail();
        break;
      }
      default:
        // Only String and Symbol set value; for other kinds it holds no text of theirs.
        visitor.visitToken(kind, value, reader.tokenEnd);
        break;
    }
  }
}

}  // namespace tricklet
