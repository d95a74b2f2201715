#include <windows.h>

#include "platform/file_writer.h"

namespace tricklet {

namespace {

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

bool SystemFileWriter::create(const PathText& path) {
  abandon();
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle = reinterpret_cast<std::intptr_t>(file);
  return true;
}

bool SystemFileWriter::write(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    const DWORD chunk = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
    DWORD written = 0;
    if (!WriteFile(asHandle(handle), bytes, chunk, &written, nullptr) || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

bool SystemFileWriter::finish() {
  const HANDLE file = asHandle(handle);
  handle = NO_HANDLE;
  const bool flushed = FlushFileBuffers(file) != 0;
  return CloseHandle(file) != 0 && flushed;
}

void SystemFileWriter::abandon() {
  if (handle == NO_HANDLE) return;
  CloseHandle(asHandle(handle));
  handle = NO_HANDLE;
}

bool SystemFileWriter::replace(const PathText& from, const PathText& to) {
  return MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void SystemFileWriter::remove(const PathText& path) { DeleteFileW(path.c_str()); }

}  // namespace tricklet
