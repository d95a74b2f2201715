#include "cli/replace_file.h"

#include <chrono>

namespace tricklet::cli {

namespace {

// A name already taken (a crashed earlier run, another run at the same time) is skipped.
constexpr unsigned CREATE_ATTEMPTS = 16;

PathText asciiPath(const std::string& text) { return PathText(text.begin(), text.end()); }

bool isSeparator(PathChar c) {
#ifdef _WIN32
  return c == L'/' || c == L'\\' || c == L':';
#else
  return c == '/';
#endif
}

}  // namespace

PathText temporaryPathBeside(const PathText& target, unsigned attempt) {
  std::size_t nameStart = target.size();
  while (nameStart > 0 && !isSeparator(target[nameStart - 1])) --nameStart;
  return target.substr(0, nameStart) + asciiPath(".") + target.substr(nameStart) +
         asciiPath("." + std::to_string(attempt) + ".tricklet-tmp");
}

bool replaceFileContents(FileWriter& writer, const PathText& target, const std::string& bytes,
                         std::string& reason) {
  // Attempts start at a number from the clock, so that runs side by side rarely collide.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  const unsigned first = static_cast<unsigned>(ticks % 1000000);
  PathText temporary;
  bool created = false;
  for (unsigned attempt = 0; attempt < CREATE_ATTEMPTS && !created; ++attempt) {
    temporary = temporaryPathBeside(target, first + attempt);
    created = writer.create(temporary);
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
  if (!writer.replace(temporary, target)) {
    writer.remove(temporary);
    reason = "could not be replaced";
    return false;
  }
  return true;
}

}  // namespace tricklet::cli
