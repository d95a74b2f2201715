// Putting a whole new content in place of a file so that the file is never damaged: the
// bytes go to a new file in the same folder, which is flushed to the disk and only then
// moved over the target in one step. Whatever fails, the target keeps its old content and
// the new file is removed.
#pragma once

#include <string>

#include "platform/file_writer.h"

namespace tricklet::cli {

// False with the step that failed in reason ("could not create a temporary file beside
// it", ...).
bool replaceFileContents(FileWriter& writer, const PathText& target, const std::string& bytes,
                         std::string& reason);

// The temporary name for attempt number attempt: ".NAME.N.tricklet-tmp" in target's folder.
PathText temporaryPathBeside(const PathText& target, unsigned attempt);

}  // namespace tricklet::cli
