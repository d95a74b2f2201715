/*
 * Implements SystemFile on Win32 handles and turns UTF-8 arguments into UTF-16 paths. Error codes
 * come straight from GetLastError, so no mapping is needed. NO_HANDLE has the same value as
 * INVALID_HANDLE_VALUE, -1.
 */
#include <windows.h>

#include "platform/file_reader.h"

namespace tricklet {

namespace {

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

PathText pathFromArgument(const char* argument) {
  const int units = MultiByteToWideChar(CP_UTF8, 0, argument, -1, nullptr, 0);
  if (units <= 0) return PathText();
  PathText path(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, argument, -1, &path[0], units);
  // units counts the terminating zero too, so the path is one shorter.
  path.resize(static_cast<std::size_t>(units - 1));
  return path;
}

bool SystemFile::open(const PathChar* path, std::uint32_t& error) {
  close();
  // Sharing for reading only makes the open fail while another program has the file open for
  // writing. Without FILE_FLAG_BACKUP_SEMANTICS a folder is refused with access denied.
  const HANDLE file =
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return false;
  }
  handle = reinterpret_cast<std::intptr_t>(file);
  return true;
}

void SystemFile::close() {
  if (handle == NO_HANDLE) return;
  CloseHandle(asHandle(handle));
  handle = NO_HANDLE;
}

bool SystemFile::read(unsigned char* buffer, std::uint32_t capacity, std::uint32_t& count,
                      std::uint32_t& error) {
  DWORD got = 0;
  if (!ReadFile(asHandle(handle), buffer, capacity, &got, nullptr)) {
    error = GetLastError();
    return false;
  }
  count = got;
  return true;
}

bool SystemFile::size(std::uint64_t& bytes, std::uint32_t& error) {
  LARGE_INTEGER length;
  if (!GetFileSizeEx(asHandle(handle), &length)) {
    error = GetLastError();
    return false;
  }
  bytes = static_cast<std::uint64_t>(length.QuadPart);
  return true;
}

bool SystemFile::seek(std::int32_t offset, std::uint32_t& error) {
  // A 32-bit offset that is not negative can never land on 0xFFFFFFFF, so that result always means
  // failure.
  if (SetFilePointer(asHandle(handle), offset, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    error = GetLastError();
    return false;
  }
  return true;
}

}  // namespace tricklet
