#include "cli/tag_locations.h"

#include "pbn/pbn_tokenizer.h"

namespace tricklet::cli {

namespace {

// The offset just after the token last read. A token that ends at a line end has given the
// '\n' back, which steps the position back one byte; for a CR LF pair that lands on the
// LF, one byte after the token, and for CR CR LF two bytes after it. A carriage return that
// ends the file is consumed and dropped, with nothing given back: no token holds it, so the
// token ends before it.
std::int32_t tokenEnd(const PbnReader& reader, std::string_view bytes) {
  const std::size_t at = static_cast<std::size_t>(reader.position);
  if (reader.pushback == '\n' && at > 0 && at < bytes.size() && bytes[at] == '\n' &&
      bytes[at - 1] == '\r')
    return reader.position - (at > 1 && bytes[at - 2] == '\r' ? 2 : 1);
  if (reader.pushback < 0 && at == bytes.size() && at > 0 && bytes[at - 1] == '\r')
    return reader.position - 1;
  return reader.position;
}

}  // namespace

bool locateGameTags(PbnReader& reader, std::string_view bytes, std::int32_t offset,
                    GameLocation& game, int& failure) {
  seekPbnReader(reader, offset);
  game = GameLocation{{}, offset};
  char name[PBN_TEXT_SIZE];
  char value[PBN_TEXT_SIZE];
  for (;;) {
    const PbnTokenKind kind = nextToken(reader, value);
    switch (kind) {
      case PbnTokenKind::EndOfInput:
        if (reader.error != 0) {
          failure = static_cast<int>(reader.error);
          return false;
        }
        return true;
      case PbnTokenKind::BlankLine:
        return true;
      case PbnTokenKind::OpenBracket: {
        // '[' is one byte and leaves nothing given back: it ends just before position.
        const std::int32_t start = reader.position - 1;
        char closing[PBN_TEXT_SIZE];
        if (nextToken(reader, name) != PbnTokenKind::Symbol ||
            nextToken(reader, value) != PbnTokenKind::String ||
            nextToken(reader, closing) != PbnTokenKind::CloseBracket) {
          failure = 0;
          return false;
        }
        game.tags.push_back({name, value, start, reader.position, reader.position});
        game.end = reader.position;
        break;
      }
      default:
        // Any other token belongs to the section of the tag before it.
        game.end = tokenEnd(reader, bytes);
        if (!game.tags.empty()) game.tags.back().sectionEnd = game.end;
        break;
    }
  }
}

const TagLocation* findTag(const GameLocation& game, const char* name) {
  for (const TagLocation& tag : game.tags)
    if (tag.name == name) return &tag;
  return nullptr;
}

}  // namespace tricklet::cli
