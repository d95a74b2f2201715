/*
 * Records where the tags and sections of one PBN game lie: locateGameTags positions the reader,
 * then the walker calls TagLocator, which fills the caller's GameLocation.
 */
#include "cli/tag_locations.h"

#include "pbn/tag_walker.h"

namespace tricklet::cli {

namespace {

class TagLocator final : public PbnTagVisitor {
 public:
  explicit TagLocator(GameLocation& game) : game_(game) {}

  bool visitTag(const PbnTag& tag) override {
    // sectionEnd starts at the tag's own end, so a tag with no tokens after it has an empty
    // section.
    game_.tags.push_back({tag.name, tag.value, tag.start, tag.end, tag.end});
    game_.end = tag.end;
    return true;
  }

  // Any other token belongs to the section of the tag before it.
  void visitToken(PbnTokenKind, const char*, std::int32_t end) override {
    game_.end = end;
    if (!game_.tags.empty()) game_.tags.back().sectionEnd = end;
  }

 private:
  GameLocation& game_;
};

}  // namespace

bool locateGameTags(PbnReader& reader, std::int32_t offset, GameLocation& game, int& failure) {
  seekPbnReader(reader, offset);
  // Drops what an earlier game left in the caller's object.
  game = GameLocation{{}, offset};
  TagLocator locator(game);
  return walkPbnGame(reader, locator, failure) != PbnGameEnd::Failed;
}

const TagLocation* findTag(const GameLocation& game, const char* name) {
  for (const TagLocation& tag : game.tags)
    if (tag.name == name) return &tag;
  return nullptr;
}

}  // namespace tricklet::cli
