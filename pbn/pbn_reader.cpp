#include "pbn/pbn_reader.h"

namespace tricklet {

namespace {

void emptySlots(PbnReader& reader) {
  reader.pushback = -1;
  reader.lookahead = -1;
  reader.bufferNext = 0;
  reader.bufferEnd = 0;
}

}  // namespace

bool openPbnFile(PbnReader& reader, const PathChar* path) {
  closePbnFile(reader);
  std::uint32_t error = 0;
  if (!reader.systemFile.open(path, error)) {
    reader.error = error;
    return false;
  }
  startPbnReader(reader, reader.systemFile);
  return true;
}

void startPbnReader(PbnReader& reader, ByteSource& source) {
  reader.file = &source;
  reader.position = 0;
  reader.error = 0;
  emptySlots(reader);
}

void seekPbnReader(PbnReader& reader, std::int32_t offset) {
  emptySlots(reader);
  reader.position = offset;
  reader.error = 0;
  std::uint32_t error = ERROR_INVALID_HANDLE_CODE;
  if (reader.file == nullptr || !reader.file->seek(offset, error)) {
    reader.position = -1;
    reader.error = error;
  }
}

void closePbnFile(PbnReader& reader) {
  if (reader.file == &reader.systemFile) reader.systemFile.close();
  reader.file = nullptr;
  emptySlots(reader);
}

int refillAndTakeRawByte(PbnReader& reader) {
  std::uint32_t count = 0;
  std::uint32_t error = ERROR_INVALID_HANDLE_CODE;
  if (reader.file == nullptr || !reader.file->read(reader.buffer, PBN_BUFFER_SIZE, count, error)) {
    reader.position = -1;
    reader.error = error;
    return -1;
  }
  reader.bufferNext = 0;
  reader.bufferEnd = static_cast<int>(count);
  if (count == 0) return -1;
  return reader.buffer[reader.bufferNext++];
}

}  // namespace tricklet
