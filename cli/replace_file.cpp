/*
 * Replaces a file's contents by writing a temporary file beside it and putting that in its place
 * as the last step, so a failure before then leaves the target as it was. replaceFileContents
 * first refuses targets with several hard links and clears leftovers of earlier runs, then
 * creates, writes and finishes the temporary file and, if given the original bytes, checks that
 * the target still holds them. Once the temporary file exists, each failure removes it again and
 * gives a reason. temporaryPathBeside and isTemporaryOf must agree on the naming pattern, or
 * leftovers would no longer be recognised.
 */
#include "cli/replace_file.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace tricklet::cli {

namespace {

// A name already taken (a crashed earlier run, another run at the same time) is skipped.
constexpr unsigned CREATE_ATTEMPTS = 16;
constexpr const char* TEMPORARY_SUFFIX = ".tricklet-tmp";

// Copies character by character into the platform's path type, which is right only for ASCII text.
PathText asciiPath(const std::string& text) { return PathText(text.begin(), text.end()); }

bool isSeparator(PathChar c) {
#ifdef _WIN32
  // The colon counts too, so that in "C:name" the file name begins after the drive.
  return c == L'/' || c == L'\\' || c == L':';
#else
  return c == '/';
#endif
}

std::size_t nameStartOf(const PathText& path) {
  // For "a/b.pbn" this stops at 2; without a separator it reaches 0, which means the current
  // folder.
  std::size_t nameStart = path.size();
  while (nameStart > 0 && !isSeparator(path[nameStart - 1])) --nameStart;
  return nameStart;
}

// ".NAME." digits ".tricklet-tmp": a temporary file of a run for the target named NAME.
bool isTemporaryOf(const PathText& name, const PathText& targetName) {
  const PathText prefix = asciiPath(".") + targetName + asciiPath(".");
  const PathText suffix = asciiPath(TEMPORARY_SUFFIX);
  // Being longer than prefix and suffix together guarantees at least one digit between them and
  // keeps the two from overlapping. For "a.pbn" the name ".a.pbn.17.tricklet-tmp" matches.
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  for (std::size_t at = prefix.size(); at < name.size() - suffix.size(); ++at)
    if (name[at] < '0' || name[at] > '9') return false;
  return true;
}

// Compares the file with what was read of it, without holding a second copy.
bool stillHolds(const PathText& path, const std::string& original) {
  SystemFile file;
  std::uint32_t error = 0;
  if (!file.open(path.c_str(), error)) return false;
  unsigned char chunk[1 << 14];
  std::size_t compared = 0;
  for (;;) {
    std::uint32_t count = 0;
    if (!file.read(chunk, sizeof chunk, count, error)) return false;
    // At the end of the file all of the original must have been matched; a file that has become
    // shorter fails here.
    if (count == 0) return compared == original.size();
    // compared cannot exceed the original's size, so the subtraction does not wrap; a file that
    // has grown fails this test.
    if (original.size() - compared < count ||
        original.compare(compared, count, reinterpret_cast<const char*>(chunk), count) != 0)
      return false;
    compared += count;
  }
}

}  // namespace

PathText temporaryPathBeside(const PathText& target, unsigned attempt) {
  const std::size_t nameStart = nameStartOf(target);
  return target.substr(0, nameStart) + asciiPath(".") + target.substr(nameStart) +
         asciiPath("." + std::to_string(attempt) + TEMPORARY_SUFFIX);
}

void removeStaleTemporaries(FileWriter& writer, const PathText& target) {
  const std::size_t nameStart = nameStartOf(target);
  const PathText targetName = target.substr(nameStart);
  // An empty path names no folder to list, so a bare file name is given "." instead.
  const std::filesystem::path folder = nameStart == 0
                                           ? std::filesystem::path(asciiPath("."))
                                           : std::filesystem::path(target.substr(0, nameStart));
  // With an error code the listing does not throw; a folder that cannot be read just ends the
  // clearing, and the replacement goes on.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    if (isTemporaryOf(entry->path().filename().native(), targetName))
      writer.remove(target.substr(0, nameStart) + entry->path().filename().native());
}

bool mayReplace(const PathText& target, std::string& reason) {
  if (findReplaceTarget(target).nameCount <= 1) return true;
  reason = "has other names (hard links), which replacing it would leave on the old content";
  return false;
}

bool replaceFileContents(FileWriter& writer, const PathText& target, const std::string& bytes,
                         std::string& reason, const std::string* original) {
  if (!mayReplace(target, reason)) return false;
  const PathText real = findReplaceTarget(target).path;
  removeStaleTemporaries(writer, real);
  // Attempts start at a number from the clock, so that runs side by side rarely collide.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  // Numbers start below 1000000, and each failed attempt tries the next one, up to sixteen in all.
  const unsigned first = static_cast<unsigned>(ticks % 1000000);
  PathText temporary;
  bool created = false;
  for (unsigned attempt = 0; attempt < CREATE_ATTEMPTS && !created; ++attempt) {
    temporary = temporaryPathBeside(real, first + attempt);
    created = writer.create(temporary, real);
  }
  if (!created) {
    reason = "could not create a temporary file beside it";
    return false;
  }
  if (!writer.write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    writer.abandon();
    writer.remove(temporary);
    reason = "could not be written";
    return false;
  }
  if (!writer.finish()) {
    writer.remove(temporary);
    reason = "could not be flushed to the disk";
    return false;
  }
  // Checked after the slow writing and directly before the replacement, to keep short the time in
  // which another program's change could be lost. A null original skips the check.
  if (original != nullptr && !stillHolds(real, *original)) {
    writer.remove(temporary);
    reason = "the file changed while it was annotated";
    return false;
  }
  if (!writer.replace(temporary, real)) {
    writer.remove(temporary);
    reason = "could not be replaced";
    return false;
  }
  return true;
}

}  // namespace tricklet::cli
