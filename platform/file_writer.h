// The seam through which the command-line tool writes files: a new file created beside the
// one it will replace, written, flushed to the disk, and moved over the target in one step.
// FileWriter is the interface so that tests can make any step fail; SystemFileWriter is the
// operating system's. One file is open at a time per writer.
#pragma once

#include <cstddef>

#include "platform/file_reader.h"

namespace tricklet {

class FileWriter {
 public:
  // Creates path, which must not exist yet, to take target's place: from the start with
  // target's permission bits and, where permitted, its owner and group (on POSIX systems).
  // Where the system offers it the file has no name until finish, so that a process killed
  // while writing leaves nothing behind.
  virtual bool create(const PathText& path, const PathText& target) = 0;
  virtual bool write(const unsigned char* bytes, std::size_t count) = 0;
  // Flushes what was written to the disk, gives the file its name and closes it; on failure
  // it is closed too.
  virtual bool finish() = 0;
  // Closes the file without flushing, after a failure.
  virtual void abandon() = 0;
  // Moves from over to in one step, replacing to if it exists.
  virtual bool replace(const PathText& from, const PathText& to) = 0;
  virtual void remove(const PathText& path) = 0;

 protected:
  ~FileWriter() = default;
};

class SystemFileWriter final : public FileWriter {
 public:
  SystemFileWriter() = default;
  SystemFileWriter(const SystemFileWriter&) = delete;
  SystemFileWriter& operator=(const SystemFileWriter&) = delete;
  ~SystemFileWriter() { abandon(); }

  bool create(const PathText& path, const PathText& target) override;
  bool write(const unsigned char* bytes, std::size_t count) override;
  bool finish() override;
  void abandon() override;
  bool replace(const PathText& from, const PathText& to) override;
  void remove(const PathText& path) override;

 private:
  static constexpr std::intptr_t NO_HANDLE = -1;
  std::intptr_t handle = NO_HANDLE;  // a HANDLE on Windows, a descriptor elsewhere
  PathText unnamedFilesName;         // the name an unnamed file gets at finish
};

// The file that replacing path must replace: the one a symbolic link leads to, as an editor
// does, with the number of names (hard links) it has; 0 names when it does not exist.
struct ReplaceTarget {
  PathText path;
  unsigned long nameCount = 0;
};
ReplaceTarget findReplaceTarget(const PathText& path);

}  // namespace tricklet
