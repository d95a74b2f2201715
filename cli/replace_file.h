// Putting a whole new content in place of a file so that the file is never damaged: the
// bytes go to a new file in the same folder, which is flushed to the disk and only then
// moved over the target in one step. Whatever fails, the target keeps its old content and
// the new file is removed. A symbolic link keeps leading to the file, whose content is
// replaced; a file with other names (hard links) is refused, since replacing it would
// leave them on the old content.
#pragma once

#include <string>

#include "platform/file_writer.h"

namespace tricklet::cli {

// False with the reason when target may not be replaced (it has other names).
bool mayReplace(const PathText& target, std::string& reason);

// False with the step that failed in reason ("could not create a temporary file beside
// it", ...). original, when given, is what target held when it was read: a target that no
// longer holds it has been changed by someone else meanwhile and is left alone.
bool replaceFileContents(FileWriter& writer, const PathText& target, const std::string& bytes,
                         std::string& reason, const std::string* original = nullptr);

// The temporary name for attempt number attempt: ".NAME.N.tricklet-tmp" in target's folder.
PathText temporaryPathBeside(const PathText& target, unsigned attempt);

// Removes the temporary files that runs for target left behind when they were killed.
void removeStaleTemporaries(FileWriter& writer, const PathText& target);

}  // namespace tricklet::cli
