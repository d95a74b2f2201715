/*
 * Implements SystemFileWriter on Win32 handles. The calls go create, write, finish and then
 * replace, with abandon in place of finish after a failure. The file bears its name from create
 * on, so abandon only closes it and remove is needed to delete it.
 */
#include <windows.h>

#include "platform/file_writer.h"

namespace tricklet {

namespace {

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

// Windows gives a new file the permissions its folder passes on; the owner is the creator.
bool SystemFileWriter::create(const PathText& path, const PathText&) {
  abandon();
  // CREATE_NEW fails if path exists, and share mode 0 keeps others from opening the file while it
  // is written.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle = reinterpret_cast<std::intptr_t>(file);
  return true;
}

bool SystemFileWriter::write(const unsigned char* bytes, std::size_t count) {
  while (count > 0) {
    // WriteFile takes a 32-bit count, so larger data goes in pieces of at most 1 GiB: 2.5 GiB
    // takes at least three calls.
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
  // Cleared first, so that a later abandon or the destructor does not close the handle again.
  handle = NO_HANDLE;
  const bool flushed = FlushFileBuffers(file) != 0;
  // CloseHandle stands first so that it runs even when the flush failed.
  return CloseHandle(file) != 0 && flushed;
}

void SystemFileWriter::abandon() {
  if (handle == NO_HANDLE) return;
  CloseHandle(asHandle(handle));
  handle = NO_HANDLE;
}

bool SystemFileWriter::replace(const PathText& from, const PathText& to) {
  // MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails instead of becoming a
  // copy.
  return MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void SystemFileWriter::remove(const PathText& path) { DeleteFileW(path.c_str()); }

ReplaceTarget findReplaceTarget(const PathText& path) {
  ReplaceTarget target{path, 0};
  // Access 0 asks only for the file's information, which works even while others have it open.
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return target;
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileInformationByHandle(file, &information)) target.nameCount = information.nNumberOfLinks;
  // A symbolic link: the file it leads to, by the name the handle reached.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    wchar_t finalPath[32768];
    const DWORD length =
        GetFinalPathNameByHandleW(file, finalPath, 32768, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    // A length of 32768 or more means the buffer was too small; the path then stays as given.
    if (length > 0 && length < 32768) target.path.assign(finalPath, length);
  }
  CloseHandle(file);
  return target;
}

}  // namespace tricklet
