#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/file_writer.h"

namespace tricklet {

namespace {

int openRetrying(const char* path, int flags, mode_t mode) {
  int descriptor;
  do descriptor = ::open(path, flags, mode);
  while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// An unnamed file in path's folder, or -1 where the system or the file system has none.
int openUnnamed(const std::string& path, mode_t mode) {
#ifdef O_TMPFILE
  return openRetrying(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
  (void)path;
  (void)mode;
  return -1;
#endif
}

}  // namespace

bool SystemFileWriter::create(const PathText& path, const PathText& target) {
  abandon();
  struct stat existing;
  if (::lstat(path.c_str(), &existing) == 0) return false;
  const bool replacing = ::stat(target.c_str(), &existing) == 0;
  const mode_t mode = replacing ? existing.st_mode & 07777 : 0666;
  int descriptor = openUnnamed(path, mode);
  unnamedFilesName = descriptor >= 0 ? path : PathText();
  if (descriptor < 0)
    descriptor = openRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (descriptor < 0) return false;
  if (replacing) {
    // The owner first, since changing it clears the set-id bits; giving a file away is for
    // the privileged, and otherwise the creator stays its owner. The umask may have narrowed
    // the mode, never widened it, so the file was never more open than the target.
    static_cast<void>(fchown(descriptor, existing.st_uid, existing.st_gid) == 0);
    static_cast<void>(fchmod(descriptor, mode) == 0);
  }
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
  bool done = fsync(descriptor) == 0;
  if (done && !unnamedFilesName.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    done =
        linkat(AT_FDCWD, self.c_str(), AT_FDCWD, unnamedFilesName.c_str(), AT_SYMLINK_FOLLOW) == 0;
  }
  unnamedFilesName.clear();
  return ::close(descriptor) == 0 && done;
}

void SystemFileWriter::abandon() {
  unnamedFilesName.clear();
  if (handle == NO_HANDLE) return;
  ::close(static_cast<int>(handle));
  handle = NO_HANDLE;
}

bool SystemFileWriter::replace(const PathText& from, const PathText& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void SystemFileWriter::remove(const PathText& path) { ::unlink(path.c_str()); }

ReplaceTarget findReplaceTarget(const PathText& path) {
  ReplaceTarget target{path, 0};
  if (char* resolved = ::realpath(path.c_str(), nullptr)) {
    target.path = resolved;
    ::free(resolved);
  }
  struct stat status;
  if (::stat(target.path.c_str(), &status) == 0) target.nameCount = status.st_nlink;
  return target;
}

}  // namespace tricklet
