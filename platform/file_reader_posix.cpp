/*
 * Implements SystemFile on POSIX descriptors, turning each errno into a Windows error code before
 * it reaches the caller. open must succeed before read, size or seek is used; the descriptor then
 * stays in handle until close, the next open or the destructor. Calls to open and read that a
 * signal interrupts are repeated rather than reported.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_reader.h"

namespace tricklet {

namespace {

// The Windows system error code that CreateFileW or ReadFile gives for the same cause.
std::uint32_t windowsErrorFromErrno(int number) {
  switch (number) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND_CODE;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND_CODE;
    case EMFILE:
    case ENFILE:
      return 4;  // ERROR_TOO_MANY_OPEN_FILES
    case EACCES:
    case EPERM:
    case EISDIR:
      return ERROR_ACCESS_DENIED_CODE;
    case EBADF:
      return ERROR_INVALID_HANDLE_CODE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY_CODE;
    case EINVAL:
      return 87;  // ERROR_INVALID_PARAMETER
    case ENAMETOOLONG:
      return 206;  // ERROR_FILENAME_EXCED_RANGE
    case ELOOP:
      return 1921;  // ERROR_CANT_RESOLVE_FILENAME
    case EFBIG:
    case EOVERFLOW:
      return ERROR_FILE_TOO_LARGE_CODE;
    case EIO:
      return 1117;  // ERROR_IO_DEVICE
    default:
      return ERROR_READ_FAULT_CODE;
  }
}

// Windows tells a missing file (2) from a missing folder on the way to it (3); ENOENT is both.
std::uint32_t missingFileError(const char* path) {
  const std::string text(path);
  const std::size_t slash = text.rfind('/');
  // Without a slash the folder is the current one, and with only a leading slash it is the root,
  // so just the file can be missing.
  if (slash == std::string::npos || slash == 0) return ERROR_FILE_NOT_FOUND_CODE;
  struct stat status;
  const bool folderExists =
      stat(text.substr(0, slash).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  // For "games/a.pbn" the folder checked is "games": 2 if it is there, 3 if it is not.
  return folderExists ? ERROR_FILE_NOT_FOUND_CODE : ERROR_PATH_NOT_FOUND_CODE;
}

}  // namespace

PathText pathFromArgument(const char* argument) { return argument; }

bool SystemFile::open(const PathChar* path, std::uint32_t& error) {
  // Releases a file still open from an earlier call, whose descriptor would otherwise leak.
  close();
  int descriptor;
  do descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
  while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    error = errno == ENOENT ? missingFileError(path) : windowsErrorFromErrno(errno);
    return false;
  }
  // Windows refuses to open a folder as a file; do the same.
  struct stat status;
  const bool statusKnown = fstat(descriptor, &status) == 0;
  if (!statusKnown || S_ISDIR(status.st_mode)) {
    // The error is worked out before the descriptor is closed, since close may change errno.
    error = statusKnown ? ERROR_ACCESS_DENIED_CODE : windowsErrorFromErrno(errno);
    ::close(descriptor);
    return false;
  }
  // Set only after the folder check, so that isOpen stays false after a failed open.
  handle = descriptor;
  return true;
}

void SystemFile::close() {
  if (handle == NO_HANDLE) return;
  ::close(static_cast<int>(handle));
  handle = NO_HANDLE;
}

bool SystemFile::read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
                      std::uint32_t& error) {
  ssize_t got;
  do got = ::read(static_cast<int>(handle), buffer, capacity);
  while (got < 0 && errno == EINTR);
  if (got < 0) {
    error = windowsErrorFromErrno(errno);
    return false;
  }
  // got is at most capacity, so it fits 32 bits; 0 is the end of the file.
  count = static_cast<std::uint32_t>(got);
  return true;
}

bool SystemFile::size(std::uint64_t& bytes, std::uint32_t& error) {
  struct stat status;
  if (fstat(static_cast<int>(handle), &status) != 0) {
    error = windowsErrorFromErrno(errno);
    return false;
  }
  bytes = static_cast<std::uint64_t>(status.st_size);
  return true;
}

bool SystemFile::seek(std::int32_t offset, std::uint32_t& error) {
  // Checked here because lseek would give EINVAL, which maps to 87 and not to the 131 that Windows
  // reports.
  if (offset < 0) {
    error = ERROR_NEGATIVE_SEEK_CODE;
    return false;
  }
  if (lseek(static_cast<int>(handle), offset, SEEK_SET) < 0) {
    error = windowsErrorFromErrno(errno);
    return false;
  }
  return true;
}

}  // namespace tricklet
