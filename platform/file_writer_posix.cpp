#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_writer.h"

namespace tricklet {

bool SystemFileWriter::create(const PathText& path) {
  abandon();
  int descriptor;
  do descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return false;
  handle = descriptor;
  return true;
}

bool SystemFileWriter::write(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(static_cast<int>(handle), bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool SystemFileWriter::finish() {
  const int descriptor = static_cast<int>(handle);
  handle = NO_HANDLE;
  const bool flushed = fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && flushed;
}

void SystemFileWriter::abandon() {
  if (handle == NO_HANDLE) return;
  ::close(static_cast<int>(handle));
  handle = NO_HANDLE;
}

bool SystemFileWriter::replace(const PathText& from, const PathText& to) {
  struct stat target;
  if (::stat(to.c_str(), &target) == 0 && ::chmod(from.c_str(), target.st_mode & 07777) != 0)
    return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void SystemFileWriter::remove(const PathText& path) { ::unlink(path.c_str()); }

}  // namespace tricklet
